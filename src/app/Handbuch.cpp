// SPDX-License-Identifier: GPL-3.0-or-later
#include "Handbuch.h"

#include <QCoreApplication>

namespace {

QString T(const char* text) {
    return QCoreApplication::translate("Handbuch", text);
}

// A tagged paragraph: the tag (a path or a command, in roff) and its text.
struct TPunkt {
    const char* marke;
    const char* text;
};

QString Punkte(std::initializer_list<TPunkt> punkte) {
    QString roff;
    for (const TPunkt& p : punkte)
        roff += QStringLiteral(".TP\n%1\n%2\n").arg(QString::fromUtf8(p.marke), T(p.text));
    return roff;
}

// A section of the include file. help2man places the sections it knows (NAME, DESCRIPTION,
// FILES, EXAMPLES) by their names in its own catalogue, so a translation names them as that
// does ("BEZEICHNUNG", "BESCHREIBUNG", "DATEIEN", "BEISPIELE" in German).
QString Abschnitt(const char* name, const QString& roff) {
    return u'[' + T(name) + QStringLiteral("]\n") + roff + u'\n';
}

} // namespace

QString Handbuchtexte() {
    return Abschnitt(QT_TRANSLATE_NOOP("Handbuch", "NAME"),
                     QStringLiteral("ziffernkorb \\- ") +
                         T(QT_TRANSLATE_NOOP("Handbuch", "make printable arithmetic worksheets")) +
                         u'\n') +
           Abschnitt(
               QT_TRANSLATE_NOOP("Handbuch", "DESCRIPTION"),
               T(QT_TRANSLATE_NOOP(
                   "Handbuch",
                   "\\fBziffernkorb\\fR makes printable arithmetic worksheets for primary-school "
                   "teachers. A teacher chooses which problems a sheet holds (number ranges, "
                   "crossing a ten or a hundred, operand kinds, place values, times-table rows, "
                   "written column form, placeholders, remainders, negative numbers); the program "
                   "draws distinct random problems that meet those rules and lays them out on a "
                   "page with heading, numbering, digit boxes and a results column. The page is "
                   "shown in a zoomable preview, printed as several different sheets with "
                   "solution sheets, copied to the clipboard, and saved with all its settings to "
                   "a worksheet file (\\fI.zkb\\fR).")) +
                   QStringLiteral("\n.PP\n") +
                   T(QT_TRANSLATE_NOOP(
                       "Handbuch",
                       "Started without options, \\fBziffernkorb\\fR opens its window and then "
                       "the worksheet \\fIFILE.zkb\\fR when one is named, else the default "
                       "settings. With one of the modes below it works without a window and "
                       "without a display: it reads the worksheet (or the default settings), "
                       "writes what was asked for and ends.")) +
                   u'\n') +
           Abschnitt(
               QT_TRANSLATE_NOOP("Handbuch", "EXIT STATUS"),
               Punkte({
                   {".B 0", QT_TRANSLATE_NOOP("Handbuch", "Done.")},
                   {".B 1", QT_TRANSLATE_NOOP("Handbuch", "A file could not be read or written.")},
                   {".B 2", QT_TRANSLATE_NOOP("Handbuch", "Wrong arguments.")},
               })) +
           Abschnitt(
               QT_TRANSLATE_NOOP("Handbuch", "FILES"),
               Punkte({
                   {".I ~/.config/ziffernkorb/Standard.zkb",
                    QT_TRANSLATE_NOOP(
                        "Handbuch",
                        "The default settings: opened at every start when no worksheet is "
                        "named, and written by \\(lqSave default settings\\(rq in the window "
                        "(\\fB$XDG_CONFIG_HOME\\fR instead of \\fI~/.config\\fR when it is "
                        "set).")},
                   {".I /etc/xdg/ziffernkorb/Standard.zkb",
                    QT_TRANSLATE_NOOP(
                        "Handbuch",
                        "Default settings for every user who has none of their own, for "
                        "instance a school's; the package installs none, an administrator may "
                        "put one there. Each folder of \\fB$XDG_CONFIG_DIRS\\fR is looked in, in "
                        "its order, instead of \\fI/etc/xdg\\fR when it is set.")},
                   {".I Standard.zkb",
                    QT_TRANSLATE_NOOP("Handbuch",
                                      "in the program's folder: the default settings of a copy "
                                      "that is not installed, when neither of the above is "
                                      "there.")},
                   {".I ~/.local/share/applications/ziffernkorb.desktop\n.TQ\n"
                    ".I ~/.local/share/mime/packages/x-ziffernkorb.xml\n.TQ\n"
                    ".I ~/.local/share/icons/hicolor/scalable/",
                    QT_TRANSLATE_NOOP(
                        "Handbuch",
                        "The registration of worksheet files with the desktop, so that a "
                        "double-click on a \\fI.zkb\\fR file opens it in \\fBziffernkorb\\fR. A "
                        "copy of the program that is not installed writes them at every start of "
                        "the window, for the current user only and only when they differ "
                        "(\\fB$XDG_DATA_HOME\\fR instead of \\fI~/.local/share\\fR when it is "
                        "set). An installed program leaves them alone: its installation carries "
                        "the same files.")},
               })) +
           Abschnitt(
               QT_TRANSLATE_NOOP("Handbuch", "EXAMPLES"),
               Punkte({
                   {".B ziffernkorb class.zkb",
                    QT_TRANSLATE_NOOP("Handbuch", "Opens the worksheet in the window.")},
                   {".B ziffernkorb \\-\\-pdf class.pdf \\-\\-sheets 25 \\-\\-solutions "
                    "\\-\\-sheet\\-numbers class.zkb",
                    QT_TRANSLATE_NOOP("Handbuch", "Prints 25 different sheets with their "
                                                  "numbers and a solution sheet each to a PDF "
                                                  "file.")},
                   {".B ziffernkorb \\-\\-png preview.png \\-\\-zoom 150 class.zkb",
                    QT_TRANSLATE_NOOP("Handbuch",
                                      "Writes the page's preview at 150 % as an image.")},
                   {".B ziffernkorb \\-\\-pdf wide.pdf \\-\\-paper A4 \\-\\-landscape class.zkb",
                    QT_TRANSLATE_NOOP("Handbuch", "Prints the sheet on A4 paper turned sideways "
                                                  "(landscape).")},
                   {".B ziffernkorb \\-\\-problems \\-\\-new \\-\\-seed 42 class.zkb",
                    QT_TRANSLATE_NOOP("Handbuch", "Lists the problems of a new, reproducible "
                                                  "problem set, one a line.")},
               }));
}
