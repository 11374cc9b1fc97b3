<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Only one of --pdf, --png, --problems, --save, --help and --version may be given.</source>
        <translation>Nur eine der Optionen --pdf, --png, --problems, --save, --help und --version ist erlaubt.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Only one worksheet may be named, but &quot;%1&quot; follows &quot;%2&quot;.</source>
        <translation>Es darf nur ein Arbeitsblatt angegeben werden, aber „%1“ folgt auf „%2“.</translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>Die Option %1 ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>The option %1 takes no value.</source>
        <translation>Die Option %1 nimmt keinen Wert.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>The option %1 needs a file name.</source>
        <translation>Die Option %1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>The option %1 needs a whole number from 1 to %2, not &quot;%3&quot;.</source>
        <translation>Die Option %1 braucht eine ganze Zahl von 1 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>The option --zoom needs a percentage from 11 to 999, not &quot;%1&quot;.</source>
        <translation>Die Option --zoom braucht eine Prozentzahl von 11 bis 999, nicht „%1“.</translation>
    </message>
    <message>
        <source>The option --seed needs a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>Die Option --seed braucht eine ganze Zahl von 0 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>The option --paper needs a paper name such as A4 or Letter.</source>
        <translation>Die Option --paper braucht einen Papiernamen wie A4 oder Letter.</translation>
    </message>
    <message>
        <source>One of --pdf, --png, --problems, --save, --help and --version must be given.</source>
        <translation>Eine der Optionen --pdf, --png, --problems, --save, --help und --version muss angegeben werden.</translation>
    </message>
    <message>
        <source>The option %1 stands alone.</source>
        <translation>Die Option %1 steht allein.</translation>
    </message>
    <message>
        <source>The paper &quot;%1&quot; is unknown; name one such as A4, A5, Letter or Legal.</source>
        <translation>Das Papier „%1“ ist unbekannt; nennen Sie eines wie A4, A5, Letter oder Legal.</translation>
    </message>
    <message>
        <source>The option %1 belongs to %2.</source>
        <translation>Die Option %1 gehört zu %2.</translation>
    </message>
    <message>
        <source>The option --template needs the name of a ready-made worksheet.</source>
        <translation>Die Option --template braucht den Namen eines fertigen Arbeitsblatts.</translation>
    </message>
    <message>
        <source>Name either a ready-made worksheet with --template or a worksheet file, not both.</source>
        <translation>Nennen Sie entweder ein fertiges Arbeitsblatt mit --template oder eine Arbeitsblattdatei, nicht beides.</translation>
    </message>
    <message>
        <source>Usage:
  ziffernkorb [FILE.zkb]                          the window
  ziffernkorb --pdf OUT.pdf [options] [FILE]      print to a PDF file
  ziffernkorb --png OUT.png [--zoom PERCENT] [FILE]
                                                  the page&apos;s preview as an image
  ziffernkorb --problems [--new] [FILE]           list the page&apos;s problems
  ziffernkorb --save OUT.zkb [--new] [FILE]       save the worksheet in the newest
                                                  layout
  ziffernkorb -h | --help | -V | --version
  ziffernkorb --template list                     the ready-made worksheets

Options for --pdf:
  --sheets N         different problem sheets (default 1)
  --copies N         copies of each sheet (default 1)
  --sheet-numbers    print the sheet number
  --solutions        print an additional sheet with solutions
Option for --png:
  --zoom PERCENT     11 to 999 (default 100)
Options for all:
  --new              draw a new problem set instead of the one stored in FILE
  --seed N           reproducible random numbers
  --template NAME    start from a ready-made worksheet instead of FILE
  --paper NAME       the paper the page is laid out on: A4, A5, Letter, Legal, ...
                     (default: the paper of the locale of LC_ALL, else LC_PAPER,
                     else LANG: its own where the system has it, else Letter in
                     the US, Canada, Mexico and the other Letter countries, A4
                     elsewhere; with none set, the system&apos;s paper, /etc/papersize)
  --landscape        the paper turned sideways (landscape), as the printer
                     settings of the window turn it
  -h, --help         show this help and end
  -V, --version      show the version and end

Options may stand before or after FILE. Without FILE the default settings are used,
as at start-up. FILE - reads the worksheet from standard input; OUT - writes to
standard output. A FIFO or a device named as OUT is written directly; any other OUT
is replaced only once it is completely written.
</source>
        <translation>Aufruf:
  ziffernkorb [DATEI.zkb]                         das Fenster
  ziffernkorb --pdf AUS.pdf [Optionen] [DATEI]    in eine PDF-Datei drucken
  ziffernkorb --png AUS.png [--zoom PROZENT] [DATEI]
                                                  die Vorschau der Seite als Bild
  ziffernkorb --problems [--new] [DATEI]          die Aufgaben der Seite auflisten
  ziffernkorb --save AUS.zkb [--new] [DATEI]      das Arbeitsblatt im neuesten Format
                                                  speichern
  ziffernkorb -h | --help | -V | --version
  ziffernkorb --template list                     die fertigen Arbeitsblätter

Optionen für --pdf:
  --sheets N         verschiedene Arbeitsblätter (Vorgabe 1)
  --copies N         Exemplare jedes Blatts (Vorgabe 1)
  --sheet-numbers    die Blattnummer drucken
  --solutions        zusätzlich ein Lösungsblatt drucken
Option für --png:
  --zoom PROZENT     11 bis 999 (Vorgabe 100)
Optionen für alle:
  --new              neue Aufgaben ziehen statt der in DATEI gespeicherten
  --seed N           wiederholbare Zufallszahlen
  --template NAME    mit einem fertigen Arbeitsblatt beginnen statt mit DATEI
  --paper NAME       das Papier, für das die Seite gestaltet wird: A4, A5, Letter,
                     Legal, ... (Vorgabe: das Papier des Gebietsschemas aus LC_ALL,
                     sonst LC_PAPER, sonst LANG: sein eigenes, wo das System es hat,
                     sonst Letter in den USA, Kanada, Mexiko und den anderen
                     Letter-Ländern, sonst A4; ist keine gesetzt, das Papier des
                     Systems, /etc/papersize)
  --landscape        das Papier quer gelegt (Querformat), wie die
                     Druckereinstellungen des Fensters es drehen
  -h, --help         diese Hilfe zeigen und beenden
  -V, --version      die Version zeigen und beenden

Optionen dürfen vor oder nach DATEI stehen. Ohne DATEI gelten die Standardeinstellungen,
wie beim Start. DATEI - liest das Arbeitsblatt von der Standardeingabe; AUS - schreibt
auf die Standardausgabe. Ein FIFO oder ein Gerät als AUS wird direkt beschrieben; jede
andere Datei AUS wird erst ersetzt, wenn sie vollständig geschrieben ist.
</translation>
    </message>
    <message>
        <source>The paper &quot;%1&quot; is unknown; name the paper alone, such as A4 or Letter, and add --landscape to turn it sideways.</source>
        <translation>Das Papier „%1“ ist unbekannt; nennen Sie das Papier allein, etwa A4 oder Letter, und geben Sie --landscape an, um es quer zu legen.</translation>
    </message>
</context>
<context>
    <name>Datei</name>
    <message>
        <source>expected an integer, but the file ends here.</source>
        <translation>hier sollte eine ganze Zahl stehen, aber die Datei endet hier.</translation>
    </message>
    <message>
        <source>expected an integer, found a lone &quot;-&quot;.</source>
        <translation>hier sollte eine ganze Zahl stehen, aber da steht nur ein „-“.</translation>
    </message>
    <message>
        <source>the integer %1 is outside the 32-bit range.</source>
        <translation>die ganze Zahl %1 liegt außerhalb des 32-Bit-Bereichs.</translation>
    </message>
    <message>
        <source>expected a real number, but the file ends here.</source>
        <translation>hier sollte eine Kommazahl stehen, aber die Datei endet hier.</translation>
    </message>
    <message>
        <source>%1 is not a real number (expected digits with &quot;.&quot; as the decimal separator).</source>
        <translation>%1 ist keine Kommazahl (erwartet werden Ziffern mit „.“ als Dezimaltrennzeichen).</translation>
    </message>
    <message>
        <source>the number of heading lines is negative (%1).</source>
        <translation>die Zahl der Überschriftzeilen ist negativ (%1).</translation>
    </message>
    <message>
        <source>the number of heading lines (%1) is more than the rest of the file holds.</source>
        <translation>die Zahl der Überschriftzeilen (%1) ist größer, als der Rest der Datei fassen kann.</translation>
    </message>
    <message>
        <source>the number of lines of the text below the heading is negative (%1).</source>
        <translation>die Zahl der Zeilen des Texts unter der Überschrift ist negativ (%1).</translation>
    </message>
    <message>
        <source>the number of lines of the text below the heading (%1) is more than the rest of the file holds.</source>
        <translation>die Zahl der Zeilen des Texts unter der Überschrift (%1) ist größer, als der Rest der Datei fassen kann.</translation>
    </message>
    <message>
        <source>the number of rows of the page is negative (%1).</source>
        <translation>die Zahl der Zeilen der Seite ist negativ (%1).</translation>
    </message>
    <message>
        <source>the number of problems of a row is negative (%1).</source>
        <translation>die Zahl der Aufgaben einer Zeile ist negativ (%1).</translation>
    </message>
    <message>
        <source>expected an operator code from %1 to %2, found %3.</source>
        <translation>hier sollte die Kennzahl eines Rechenzeichens von %1 bis %2 stehen, gefunden wurde %3.</translation>
    </message>
    <message>
        <source>expected a hidden-digit choice from %1 to %2, found %3.</source>
        <translation>hier sollte die Kennzahl einer verdeckten Ziffer von %1 bis %2 stehen, gefunden wurde %3.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: the file is larger than %2 MB, far more than any worksheet holds.</source>
        <translation>„%1“ konnte nicht geöffnet werden: die Datei ist größer als %2 MB, weit mehr, als ein Arbeitsblatt je enthält.</translation>
    </message>
    <message>
        <source>A real number to be written is not finite.</source>
        <translation>Eine zu schreibende Kommazahl ist nicht endlich.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1.</source>
        <translation>In die Standardausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Could not save to standard output: %1.</source>
        <translation>In die Standardausgabe konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot open it for writing (%1)</source>
        <translation>sie lässt sich nicht zum Schreiben öffnen (%1)</translation>
    </message>
    <message>
        <source>cannot create a file in its folder (%1)</source>
        <translation>in ihrem Ordner lässt sich keine Datei anlegen (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>das Schreiben ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>flushing to the disk failed (%1)</source>
        <translation>das Sichern auf den Datenträger ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>closing failed (%1)</source>
        <translation>das Schließen ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>cannot set the file&apos;s rights (%1)</source>
        <translation>die Zugriffsrechte der Datei lassen sich nicht setzen (%1)</translation>
    </message>
    <message>
        <source>cannot replace the file (%1)</source>
        <translation>die Datei lässt sich nicht ersetzen (%1)</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>der Arbeitsspeicher reicht nicht aus</translation>
    </message>
    <message>
        <source>expected a number of groups from %1 to %2, found %3.</source>
        <translation>hier sollte eine Anzahl von Aufgabengruppen von %1 bis %2 stehen, gefunden wurde %3.</translation>
    </message>
    <message>
        <source>expected a group&apos;s number of rows from %1 to %2, found %3.</source>
        <translation>hier sollte die Zeilenzahl einer Aufgabengruppe von %1 bis %2 stehen, gefunden wurde %3.</translation>
    </message>
    <message>
        <source>expected the groups to hold from %1 to %2 of the page&apos;s rows, found %3.</source>
        <translation>hier sollten die Aufgabengruppen %1 bis %2 der Zeilen der Seite halten, gefunden wurde %3.</translation>
    </message>
    <message>
        <source>expected a group&apos;s caption of %1 to %2 bytes, found %3.</source>
        <translation>hier sollte die Beschriftung einer Aufgabengruppe mit %1 bis %2 Bytes stehen, gefunden wurde %3.</translation>
    </message>
</context>
<context>
    <name>Dateityp</name>
    <message>
        <source>Worksheet Generator</source>
        <translation>Arbeitsblatt-Generator</translation>
    </message>
    <message>
        <source>Prints pages full of highly configurable math problems</source>
        <translation>Druckt Seiten voller frei einstellbarer Rechenaufgaben</translation>
    </message>
    <message>
        <source>arithmetic;math;maths;worksheet;exercises;school;teacher;</source>
        <translation>Rechnen;Mathematik;Arbeitsblatt;Übungen;Schule;Grundschule;Lehrer;Lehrerin;</translation>
    </message>
    <message>
        <source>Math problem file</source>
        <translation>Ziffernkorb-Arbeitsblatt</translation>
    </message>
    <message>
        <source>Ziffernkorb makes printable arithmetic worksheets for primary-school teachers. A teacher chooses which problems a sheet holds: number ranges, crossing a ten or a hundred, operand kinds, place values, times-table rows, written column form, placeholders, remainders, negative numbers and rules against trivial problems.</source>
        <translation>Ziffernkorb erstellt druckbare Rechenblätter für Grundschullehrkräfte. Die Lehrkraft wählt, welche Aufgaben ein Blatt enthält: Zahlenraum, Zehner- und Hunderterübergang, Art der Operanden, Stellenwerte, Einmaleinsreihen, schriftliches Rechnen, Platzhalteraufgaben, Divisionen mit Rest, negative Zahlen und Regeln gegen zu leichte Aufgaben.</translation>
    </message>
    <message>
        <source>The program draws distinct random problems that meet those rules and lays them out on a page with heading, numbering, digit boxes, a results column and cross sums. It prints several different sheets with solution sheets, copies the page to the clipboard and saves everything to a worksheet file. From the command line it prints worksheets to PDF files without a window.</source>
        <translation>Das Programm zieht verschiedene Zufallsaufgaben, die diesen Regeln folgen, und ordnet sie auf einer Seite an, mit Überschrift, Nummerierung, Rechenkästchen, einer Ergebnisspalte und Quersummen. Es druckt mehrere verschiedene Blätter mit Lösungsblättern, kopiert die Seite in die Zwischenablage und speichert alles in einer Arbeitsblattdatei. Von der Befehlszeile aus druckt es Arbeitsblätter ohne Fenster in PDF-Dateien.</translation>
    </message>
</context>
<context>
    <name>Druckdienst</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The print server at %1 did not answer in time.</source>
        <translation>Der Druckserver unter %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>No print server is running at %1.</source>
        <translation>Unter %1 läuft kein Druckserver.</translation>
    </message>
    <message>
        <source>The print server at %1 did not answer within %2 seconds.</source>
        <translation>Der Druckserver unter %1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The print server at %1 did not list its printers: %2.</source>
        <translation>Der Druckserver unter %1 hat seine Drucker nicht aufgelistet: %2.</translation>
    </message>
    <message>
        <source>The print server at %1 has no printer.</source>
        <translation>Der Druckserver unter %1 hat keinen Drucker.</translation>
    </message>
    <message>
        <source>the print server at %1 did not answer for %2 seconds</source>
        <translation>der Druckserver unter %1 hat %2 Sekunden lang nicht geantwortet</translation>
    </message>
    <message>
        <source>the finished pages in &quot;%1&quot; could not be read: %2</source>
        <translation>die fertigen Seiten in „%1“ konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no print server is running at %1</source>
        <translation>unter %1 läuft kein Druckserver</translation>
    </message>
    <message>
        <source>the print server at %1 did not answer in time</source>
        <translation>der Druckserver unter %1 hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the printer is not accepting jobs at the moment</source>
        <translation>der Drucker nimmt zurzeit keine Aufträge an</translation>
    </message>
    <message>
        <source>the print server asks for a user name and password, and none that it accepts was given</source>
        <translation>der Druckserver verlangt einen Benutzernamen und ein Passwort, und es wurde keines angegeben, das er annimmt</translation>
    </message>
    <message>
        <source>the print server does not let you print on this printer</source>
        <translation>der Druckserver lässt Sie auf diesem Drucker nicht drucken</translation>
    </message>
    <message>
        <source>the print server does not know this printer</source>
        <translation>der Druckserver kennt diesen Drucker nicht</translation>
    </message>
    <message>
        <source>the print server did not understand the job it was sent</source>
        <translation>der Druckserver hat den gesendeten Auftrag nicht verstanden</translation>
    </message>
    <message>
        <source>the printer cannot print these pages (a PDF document)</source>
        <translation>der Drucker kann diese Seiten (ein PDF-Dokument) nicht drucken</translation>
    </message>
    <message>
        <source>the print server is too busy at the moment; try again shortly</source>
        <translation>der Druckserver ist zurzeit zu beschäftigt; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>the print server refused the job</source>
        <translation>der Druckserver hat den Auftrag abgelehnt</translation>
    </message>
    <message>
        <source>%1 (the print server says: &quot;%2&quot;)</source>
        <translation>%1 (der Druckserver sagt: „%2“)</translation>
    </message>
    <message>
        <source>the connection to the print server at %1 broke off</source>
        <translation>die Verbindung zum Druckserver unter %1 ist abgebrochen</translation>
    </message>
    <message>
        <source>%1 (the reason the printer gives: &quot;%2&quot;)</source>
        <translation>%1 (der Grund, den der Drucker angibt: „%2“)</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The job could not be withdrawn: the printer may still print part of the pages.</source>
        <translation>Der Auftrag konnte nicht zurückgezogen werden: Der Drucker druckt vielleicht noch einen Teil der Seiten.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the job: %2. %3</source>
        <translation>Der Drucker „%1“ hat den Auftrag nicht angenommen: %2. %3</translation>
    </message>
    <message>
        <source>it is out of paper</source>
        <translation>ihm ist das Papier ausgegangen</translation>
    </message>
    <message>
        <source>a paper tray is missing</source>
        <translation>ein Papierfach fehlt</translation>
    </message>
    <message>
        <source>the paper is jammed</source>
        <translation>das Papier hat sich gestaut</translation>
    </message>
    <message>
        <source>it is out of toner</source>
        <translation>ihm ist der Toner ausgegangen</translation>
    </message>
    <message>
        <source>it is out of toner or ink</source>
        <translation>ihm ist der Toner oder die Tinte ausgegangen</translation>
    </message>
    <message>
        <source>a cover of the printer is open</source>
        <translation>eine Klappe des Druckers ist offen</translation>
    </message>
    <message>
        <source>it is switched off or not connected</source>
        <translation>er ist ausgeschaltet oder nicht verbunden</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cancelled your job: nothing more of it will be printed.</source>
        <translation>Der Drucker „%1“ hat Ihren Auftrag abgebrochen: Davon wird nichts mehr gedruckt.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; gave up your job: it was not printed in full.</source>
        <translation>Der Drucker „%1“ hat Ihren Auftrag aufgegeben: Er wurde nicht vollständig gedruckt.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; gave up your job (%2): it was not printed in full.</source>
        <translation>Der Drucker „%1“ hat Ihren Auftrag aufgegeben (%2): Er wurde nicht vollständig gedruckt.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has stopped and holds your job: %2.</source>
        <translation>Der Drucker „%1“ hat angehalten und hält Ihren Auftrag zurück: %2.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has stopped and holds your job.</source>
        <translation>Der Drucker „%1“ hat angehalten und hält Ihren Auftrag zurück.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>Drucklauf</name>
    <message>
        <source>Printing on %1 could not begin.</source>
        <translation>Das Drucken auf %1 konnte nicht beginnen.</translation>
    </message>
    <message>
        <source>Printing on %1 stopped: %2 Nothing was printed.</source>
        <translation>Das Drucken auf %1 wurde unterbrochen: %2 Es wurde nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>Numbers too large: %1 %2 %3 = %4 is beyond 2147483647; choose fewer digits or a smaller range.</source>
        <translation>Zahlen zu groß: %1 %2 %3 = %4 liegt über 2147483647; wählen Sie weniger Stellen oder einen kleineren Zahlenraum.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find division with remainder &gt;= %1.</source>
        <translation>Keine Divisionsaufgabe mit Rest &gt;= %1 gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find addend for %1.</source>
        <translation>Keinen zweiten Summanden zu %1 gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find 2nd operand for %1.</source>
        <translation>Keine zweite Zahl zu %1 gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find 2nd operand suitable for %1.</source>
        <translation>Keine passende zweite Zahl zu %1 gefunden.</translation>
    </message>
    <message>
        <source>In +/- (on bottom) there is at least one operand without chosen digits.</source>
        <translation>Bei +/- (unten) ist für mindestens eine Zahl keine Stelle gewählt.</translation>
    </message>
    <message>
        <source>Choose problem type for plus!</source>
        <translation>Aufgabentyp für Plus wählen!</translation>
    </message>
    <message>
        <source> Choose problem type for minus!</source>
        <translation> Aufgabentyp für Minus wählen!</translation>
    </message>
    <message>
        <source>Discarded.</source>
        <translation>Verworfen.</translation>
    </message>
    <message>
        <source>Choose problem type!</source>
        <translation>Aufgabenart wählen!</translation>
    </message>
    <message>
        <source>Choose times table entries!</source>
        <translation>Einmaleinsreihen wählen!</translation>
    </message>
    <message>
        <source>Choose multiplication problem type.</source>
        <translation>Art der Malaufgaben wählen.</translation>
    </message>
    <message>
        <source>Choose times table entries for division!</source>
        <translation>Einmaleinsreihen für die Division wählen!</translation>
    </message>
    <message>
        <source>Couldn&apos;t find division with a divisor other than 0.</source>
        <translation>Keine Divisionsaufgabe mit einem Divisor ungleich 0 gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find addition problem in chosen operand interval.</source>
        <translation>Keine Additionsaufgabe im gewählten Zahlenbereich gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find augend for addition problem.</source>
        <translation>Keinen ersten Summanden für die Additionsaufgabe gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find subtraction without negative numbers or zero.</source>
        <translation>Keine Subtraktionsaufgabe ohne negative Zahlen oder Null gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find minuend for subtraction.</source>
        <translation>Keinen Minuenden für die Subtraktionsaufgabe gefunden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find minuend.</source>
        <translation>Keinen Minuenden gefunden.</translation>
    </message>
</context>
<context>
    <name>Handbuch</name>
    <message>
        <source>NAME</source>
        <translation>BEZEICHNUNG</translation>
    </message>
    <message>
        <source>make printable arithmetic worksheets</source>
        <translation>Rechenarbeitsblätter zum Ausdrucken erstellen</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>\fBziffernkorb\fR makes printable arithmetic worksheets for primary-school teachers. A teacher chooses which problems a sheet holds (number ranges, crossing a ten or a hundred, operand kinds, place values, times-table rows, written column form, placeholders, remainders, negative numbers); the program draws distinct random problems that meet those rules and lays them out on a page with heading, numbering, digit boxes and a results column. The page is shown in a zoomable preview, printed as several different sheets with solution sheets, copied to the clipboard, and saved with all its settings to a worksheet file (\fI.zkb\fR).</source>
        <translation>\fBziffernkorb\fR erstellt Rechenarbeitsblätter zum Ausdrucken für Lehrkräfte der Grundschule. Die Lehrkraft wählt, welche Aufgaben ein Blatt enthält (Zahlenräume, Zehner- oder Hunderterübergang, Operandenarten, Stellenwerte, Einmaleinsreihen, schriftliches Rechnen, Platzhalter, Reste, negative Zahlen); das Programm zieht verschiedene Zufallsaufgaben, die diese Regeln erfüllen, und ordnet sie auf einer Seite mit Überschrift, Nummerierung, Kästchen für die Ziffern und einer Ergebnisspalte an. Die Seite wird in einer zoombaren Vorschau gezeigt, als mehrere verschiedene Blätter mit Lösungsblättern gedruckt, in die Zwischenablage kopiert und mit allen Einstellungen in einer Arbeitsblattdatei (\fI.zkb\fR) gespeichert.</translation>
    </message>
    <message>
        <source>Started without options, \fBziffernkorb\fR opens its window and then the worksheet \fIFILE.zkb\fR when one is named, else the default settings. With one of the modes below it works without a window and without a display: it reads the worksheet (or the default settings), writes what was asked for and ends.</source>
        <translation>Ohne Optionen gestartet, öffnet \fBziffernkorb\fR sein Fenster und dann das Arbeitsblatt \fIDATEI.zkb\fR, wenn eines genannt ist, sonst die Standardeinstellungen. Mit einer der unten genannten Betriebsarten arbeitet es ohne Fenster und ohne Bildschirm: Es liest das Arbeitsblatt (oder die Standardeinstellungen), schreibt, was verlangt wurde, und endet.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>EXIT-STATUS</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Erledigt.</translation>
    </message>
    <message>
        <source>A file could not be read or written.</source>
        <translation>Eine Datei konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <source>Wrong arguments.</source>
        <translation>Falsche Argumente.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>DATEIEN</translation>
    </message>
    <message>
        <source>The default settings: opened at every start when no worksheet is named, and written by \(lqSave default settings\(rq in the window (\fB$XDG_CONFIG_HOME\fR instead of \fI~/.config\fR when it is set).</source>
        <translation>Die Standardeinstellungen: bei jedem Start geöffnet, wenn kein Arbeitsblatt genannt ist, und im Fenster mit „Als Standardeinstellungen speichern“ geschrieben (\fB$XDG_CONFIG_HOME\fR statt \fI~/.config\fR, wenn es gesetzt ist).</translation>
    </message>
    <message>
        <source>Default settings for every user who has none of their own, for instance a school&apos;s; the package installs none, an administrator may put one there. Each folder of \fB$XDG_CONFIG_DIRS\fR is looked in, in its order, instead of \fI/etc/xdg\fR when it is set.</source>
        <translation>Standardeinstellungen für alle, die keine eigenen haben, etwa die einer Schule; das Paket installiert keine, die Administration kann sie dort ablegen. Gesucht wird in jedem Ordner von \fB$XDG_CONFIG_DIRS\fR, in dessen Reihenfolge, statt in \fI/etc/xdg\fR, wenn es gesetzt ist.</translation>
    </message>
    <message>
        <source>in the program&apos;s folder: the default settings of a copy that is not installed, when neither of the above is there.</source>
        <translation>im Ordner des Programms: die Standardeinstellungen einer nicht installierten Kopie, wenn keine der beiden obigen vorhanden ist.</translation>
    </message>
    <message>
        <source>The registration of worksheet files with the desktop, so that a double-click on a \fI.zkb\fR file opens it in \fBziffernkorb\fR. A copy of the program that is not installed writes them at every start of the window, for the current user only and only when they differ (\fB$XDG_DATA_HOME\fR instead of \fI~/.local/share\fR when it is set). An installed program leaves them alone: its installation carries the same files.</source>
        <translation>Die Anmeldung der Arbeitsblattdateien bei der Arbeitsumgebung, damit ein Doppelklick auf eine \fI.zkb\fR-Datei sie in \fBziffernkorb\fR öffnet. Eine nicht installierte Kopie des Programms schreibt sie bei jedem Start des Fensters, nur für den aktuellen Benutzer und nur, wenn sie sich unterscheiden (\fB$XDG_DATA_HOME\fR statt \fI~/.local/share\fR, wenn es gesetzt ist). Ein installiertes Programm lässt sie unberührt: Seine Installation bringt dieselben Dateien mit.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>BEISPIELE</translation>
    </message>
    <message>
        <source>Opens the worksheet in the window.</source>
        <translation>Öffnet das Arbeitsblatt im Fenster.</translation>
    </message>
    <message>
        <source>Prints 25 different sheets with their numbers and a solution sheet each to a PDF file.</source>
        <translation>Druckt 25 verschiedene Blätter mit ihren Nummern und je einem Lösungsblatt in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>Writes the page&apos;s preview at 150 % as an image.</source>
        <translation>Schreibt die Vorschau der Seite bei 150 % als Bild.</translation>
    </message>
    <message>
        <source>Lists the problems of a new, reproducible problem set, one a line.</source>
        <translation>Listet die Aufgaben einer neuen, wiederholbaren Aufgabenmenge auf, eine je Zeile.</translation>
    </message>
    <message>
        <source>Prints the sheet on A4 paper turned sideways (landscape).</source>
        <translation>Druckt das Blatt auf quer gelegtes A4-Papier (Querformat).</translation>
    </message>
</context>
<context>
    <name>Spendenbitte</name>
    <message>
        <source>Ziffernkorb is free: you may use it, copy it and pass it on to colleagues at no cost.</source>
        <translation>Ziffernkorb ist kostenlos: Sie dürfen es nutzen, kopieren und an Kolleginnen und Kollegen weitergeben, ohne etwas zu bezahlen.</translation>
    </message>
    <message>
        <source>If the worksheets save you time in your teaching, please think about a small voluntary donation. It helps us keep the program up to date and free for every school.</source>
        <translation>Wenn Ihnen die Arbeitsblätter im Unterricht Zeit sparen, denken Sie bitte über eine kleine freiwillige Spende nach. Sie hilft uns, das Programm aktuell und für jede Schule kostenlos zu halten.</translation>
    </message>
    <message>
        <source>How to give: the button with the heart below opens our donation page, where you can give by bank transfer or by online payment. Schools and parents&apos; associations are welcome to give together.</source>
        <translation>So können Sie spenden: Die Schaltfläche mit dem Herz unten öffnet unsere Spendenseite, auf der Sie per Überweisung oder online zahlen können. Schulen und Fördervereine sind herzlich eingeladen, gemeinsam zu spenden.</translation>
    </message>
    <message>
        <source>If the worksheets save you time in your teaching, the best thanks is to pass the program on to colleagues.</source>
        <translation>Wenn Ihnen die Arbeitsblätter im Unterricht Zeit sparen, danken Sie uns am besten, indem Sie das Programm an Kolleginnen und Kollegen weitergeben.</translation>
    </message>
    <message>
        <source>Newer versions of Ziffernkorb come with your system&apos;s software updates, or from wherever you got this copy.</source>
        <translation>Neuere Versionen von Ziffernkorb kommen mit den Software-Aktualisierungen Ihres Systems oder von dort, woher Sie dieses Exemplar haben.</translation>
    </message>
    <message>
        <source>Newer versions of Ziffernkorb can always be found on our web page:
%1</source>
        <translation>Neuere Versionen von Ziffernkorb finden Sie immer auf unserer Webseite:
%1</translation>
    </message>
    <message>
        <source>Newer versions of Ziffernkorb are always published on our web page, whose address is shown below.</source>
        <translation>Neuere Versionen von Ziffernkorb erscheinen immer auf unserer Webseite, deren Adresse unten steht.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Vielen Dank!</translation>
    </message>
</context>
<context>
    <name>Stapel</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>the image could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Printed %1 of %2 pages</source>
        <translation>%1 von %2 Seiten gedruckt</translation>
    </message>
    <message>
        <source>there is no page to print</source>
        <translation>es gibt keine Seite zu drucken</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Error! </source>
        <translation>Fehler! </translation>
    </message>
    <message>
        <source>Try &apos;ziffernkorb --help&apos; for more information.</source>
        <translation>Mehr dazu mit „ziffernkorb --help“.</translation>
    </message>
    <message>
        <source>There is no ready-made worksheet &quot;%1&quot;; --template list names them.</source>
        <translation>Es gibt kein fertiges Arbeitsblatt „%1“; --template list nennt sie.</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>Klasse %1</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>The window cannot be shown: there is no display to show it on. Start it on a desktop, or use a mode without a window, such as --pdf OUT.pdf (see ziffernkorb --help).</source>
        <translation>Das Fenster kann nicht gezeigt werden: Es gibt keinen Bildschirm dafür. Starten Sie das Programm auf einem Desktop oder nutzen Sie eine Betriebsart ohne Fenster, etwa --pdf AUS.pdf (siehe ziffernkorb --help).</translation>
    </message>
    <message>
        <source>The window cannot be started: its part of the program, %1, is missing or damaged. %2</source>
        <translation>Das Fenster kann nicht gestartet werden: sein Teil des Programms, %1, fehlt oder ist beschädigt. %2</translation>
    </message>
</context>
<context>
    <name>TBlatt</name>
    <message>
        <source>the printer did not start a new page</source>
        <translation>der Drucker hat keine neue Seite begonnen</translation>
    </message>
    <message>
        <source>Ziffernkorb worksheet</source>
        <translation>Ziffernkorb-Arbeitsblatt</translation>
    </message>
</context>
<context>
    <name>TDruckziel</name>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>The pages for the printer &quot;%1&quot; could not be kept in a temporary file: %2.</source>
        <translation>Die Seiten für den Drucker „%1“ konnten nicht in einer temporären Datei abgelegt werden: %2.</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>der Datei „%1“</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;</source>
        <translation>dem Drucker „%1“</translation>
    </message>
</context>
<context>
    <name>TFAnmeldung</name>
    <message>
        <source>Log in to the print server</source>
        <translation>Am Druckserver anmelden</translation>
    </message>
    <message>
        <source>The print server at %1 asks for your user name and password to print.</source>
        <translation>Der Druckserver unter %1 verlangt zum Drucken Ihren Benutzernamen und Ihr Passwort.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>TFDrucken</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>printer settings..</source>
        <translation>Druckereinstellungen..</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeuge</translation>
    </message>
    <message>
        <source>different problem sheets and print each</source>
        <translation>verschiedene Arbeitsblätter und drucke jedes</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>print sheet number</source>
        <translation>Blattnummer drucken</translation>
    </message>
    <message>
        <source>print additional sheets with solutions</source>
        <translation>zusätzlich Lösungsblätter drucken</translation>
    </message>
    <message>
        <source>Open the donation page</source>
        <translation>Spendenseite öffnen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About donations</source>
        <translation>Über Spenden</translation>
    </message>
    <message>
        <source>number of different problem sheets</source>
        <translation>Anzahl verschiedener Arbeitsblätter</translation>
    </message>
    <message>
        <source>copies of each sheet</source>
        <translation>Exemplare je Blatt</translation>
    </message>
</context>
<context>
    <name>TFEditAufgabe</name>
    <message>
        <source>Division by 0 has no result: please enter a divisor other than 0.</source>
        <translation>Eine Division durch 0 hat kein Ergebnis: Bitte geben Sie einen Divisor ungleich 0 ein.</translation>
    </message>
    <message>
        <source>The result is too large for a worksheet. Use smaller numbers.</source>
        <translation>Das Ergebnis ist zu groß für ein Arbeitsblatt. Nehmen Sie kleinere Zahlen.</translation>
    </message>
    <message>
        <source>The result is too far below zero for a worksheet. Use smaller numbers.</source>
        <translation>Das Ergebnis liegt zu weit unter null für ein Arbeitsblatt. Nehmen Sie kleinere Zahlen.</translation>
    </message>
    <message>
        <source>Edit math problem</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>placeholder</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>swap operands</source>
        <translation>Zahlen tauschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>first operand</source>
        <translation>erste Zahl</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>Rechenzeichen</translation>
    </message>
    <message>
        <source>second operand</source>
        <translation>zweite Zahl</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>placeholder: first operand</source>
        <translation>Platzhalter: erste Zahl</translation>
    </message>
    <message>
        <source>placeholder: second operand</source>
        <translation>Platzhalter: zweite Zahl</translation>
    </message>
    <message>
        <source>placeholder: result</source>
        <translation>Platzhalter: Ergebnis</translation>
    </message>
</context>
<context>
    <name>TFInfo</name>
    <message>
        <source>About...</source>
        <translation>Über Ziffernkorb</translation>
    </message>
    <message>
        <source>Program: the Ziffernkorb developers</source>
        <translation>Programm: die Ziffernkorb-Entwickler</translation>
    </message>
    <message>
        <source>Idea: the primary-school teachers who asked for it</source>
        <translation>Idee: die Grundschullehrkräfte, die es sich gewünscht haben</translation>
    </message>
    <message>
        <source>Didactic advice: teachers of primary-school mathematics</source>
        <translation>Didaktische Beratung: Lehrkräfte für Mathematik an Grundschulen</translation>
    </message>
    <message>
        <source>Download newest program version and other freeware programs on</source>
        <translation>Die neueste Version und weitere kostenlose Programme gibt es auf</translation>
    </message>
    <message>
        <source>Open the donation page</source>
        <translation>Spendenseite öffnen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>About donations</source>
        <translation>Über Spenden</translation>
    </message>
</context>
<context>
    <name>TFNummerierung</name>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Character after number:</source>
        <translation>Zeichen nach der Nummer:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>At most %1 characters follow the number.</source>
        <translation>Nach der Nummer stehen höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>TFSplash</name>
    <message>
        <source>by the Ziffernkorb developers</source>
        <translation>von den Ziffernkorb-Entwicklern</translation>
    </message>
</context>
<context>
    <name>TFUeberschrift</name>
    <message>
        <source>Heading and text below heading</source>
        <translation>Überschrift und Text darunter</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Font ...</source>
        <translation>Schrift ...</translation>
    </message>
    <message>
        <source>Below heading:</source>
        <translation>Unter der Überschrift:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The heading and the text below it hold at most %1 characters each; the rest was left out.</source>
        <translation>Die Überschrift und der Text darunter fassen höchstens je %1 Zeichen; der Rest wurde weggelassen.</translation>
    </message>
    <message>
        <source>Font of the heading</source>
        <translation>Schrift der Überschrift</translation>
    </message>
    <message>
        <source>Font of the text below heading</source>
        <translation>Schrift des Texts unter der Überschrift</translation>
    </message>
</context>
<context>
    <name>TFVorlagen</name>
    <message>
        <source>New from ready-made worksheet</source>
        <translation>Neu aus fertigem Arbeitsblatt</translation>
    </message>
    <message>
        <source>Choose a worksheet to start from:</source>
        <translation>Wählen Sie ein Arbeitsblatt, mit dem Sie beginnen:</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
</context>
<context>
    <name>TGruppenwahl</name>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>for example: 1. Rechne im Kopf.</source>
        <translation>zum Beispiel: 1. Rechne im Kopf.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>the rest of the page</source>
        <translation>der Rest der Seite</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Group %1: %2</source>
        <translation>Gruppe %1: %2</translation>
    </message>
    <message>
        <source>Groups of problems</source>
        <translation>Aufgabengruppen</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>choose problem type</source>
        <translation>Aufgabenart wählen</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
    <message>
        <source>Layout &quot;written form&quot; is only applicable for addition and subtraction.</source>
        <translation>Die Darstellung „schriftlich“ gibt es nur für Addition und Subtraktion.</translation>
    </message>
    <message>
        <source>digits:</source>
        <translation>Stellen:</translation>
    </message>
    <message>
        <source>zeroes:</source>
        <translation>Nullen:</translation>
    </message>
    <message>
        <source>to main window...</source>
        <translation>zum Hauptfenster...</translation>
    </message>
    <message>
        <source>Error messages:</source>
        <translation>Fehlermeldungen:</translation>
    </message>
    <message>
        <source>Arithmetic operations:</source>
        <translation>Rechenarten:</translation>
    </message>
    <message>
        <source>addition (+)</source>
        <translation>Addition (+)</translation>
    </message>
    <message>
        <source>subtraction (-)</source>
        <translation>Subtraktion (-)</translation>
    </message>
    <message>
        <source>multiplication (x)</source>
        <translation>Multiplikation (x)</translation>
    </message>
    <message>
        <source>division (/)</source>
        <translation>Division (:)</translation>
    </message>
    <message>
        <source>addition (+), subtraction (-)</source>
        <translation>Addition (+), Subtraktion (-)</translation>
    </message>
    <message>
        <source>with addition (+)</source>
        <translation>mit Addition (+)</translation>
    </message>
    <message>
        <source>with subtraction (-)</source>
        <translation>mit Subtraktion (-)</translation>
    </message>
    <message>
        <source>numbers up to</source>
        <translation>Zahlenraum bis</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>anderer:</translation>
    </message>
    <message>
        <source>count over ten ( = cot)</source>
        <translation>Zehnerübergang ( = ZÜ)</translation>
    </message>
    <message>
        <source>count over hundred (coh)</source>
        <translation>Hunderterübergang (HÜ)</translation>
    </message>
    <message>
        <source>without cot</source>
        <translation>ohne ZÜ</translation>
    </message>
    <message>
        <source>with cot</source>
        <translation>mit ZÜ</translation>
    </message>
    <message>
        <source>always cot</source>
        <translation>immer ZÜ</translation>
    </message>
    <message>
        <source>complementing next ten</source>
        <translation>Ergänzen zum nächsten Zehner</translation>
    </message>
    <message>
        <source>is treated as count over ten</source>
        <translation>gilt als Zehnerübergang</translation>
    </message>
    <message>
        <source>without coh</source>
        <translation>ohne HÜ</translation>
    </message>
    <message>
        <source>with coh</source>
        <translation>mit HÜ</translation>
    </message>
    <message>
        <source>always coh</source>
        <translation>immer HÜ</translation>
    </message>
    <message>
        <source>complementing next hundred</source>
        <translation>Ergänzen zum nächsten Hunderter</translation>
    </message>
    <message>
        <source>is treated as count over hundred</source>
        <translation>gilt als Hunderterübergang</translation>
    </message>
    <message>
        <source>Which problem types should be included?</source>
        <translation>Welche Aufgabentypen sollen vorkommen?</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>only this combination of operands:</source>
        <translation>nur diese Kombinationen der Zahlen:</translation>
    </message>
    <message>
        <source>Move your</source>
        <translation>Mit der Maus</translation>
    </message>
    <message>
        <source>mouse over the</source>
        <translation>über die Kästchen</translation>
    </message>
    <message>
        <source>checkboxes to</source>
        <translation>fahren, um</translation>
    </message>
    <message>
        <source>see examples!</source>
        <translation>Beispiele zu sehen!</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Reihenfolge:</translation>
    </message>
    <message>
        <source>Only chosen order</source>
        <translation>Nur gewählte Reihenfolge</translation>
    </message>
    <message>
        <source>(e.g. TO + O) or</source>
        <translation>(z.B. ZE + E) oder</translation>
    </message>
    <message>
        <source>swapped (O + TO)</source>
        <translation>vertauscht (E + ZE)</translation>
    </message>
    <message>
        <source>or both?</source>
        <translation>oder beides?</translation>
    </message>
    <message>
        <source>only chosen</source>
        <translation>nur gewählte</translation>
    </message>
    <message>
        <source>swapped</source>
        <translation>vertauscht</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beides</translation>
    </message>
    <message>
        <source>Common settings (for addition and subtraction)</source>
        <translation>Gemeinsame Einstellungen (für Addition und Subtraktion)</translation>
    </message>
    <message>
        <source>with zero</source>
        <translation>mit Null</translation>
    </message>
    <message>
        <source>with placeholders as operands</source>
        <translation>mit Platzhalteraufgaben</translation>
    </message>
    <message>
        <source>Include negative numbers?</source>
        <translation>Negative Zahlen?</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>Parenthesis ( ) around positive numbers: </source>
        <translation>Klammern ( ) um positive Zahlen: </translation>
    </message>
    <message>
        <source>Choose operands by place values (selecting this disables settings above)</source>
        <translation>Zahlen nach Stellenwerten wählen (schaltet die Einstellungen darüber ab)</translation>
    </message>
    <message>
        <source>Set only the following non-zero place values in operands:</source>
        <translation>Nur diese Stellen der Zahlen mit Ziffern ungleich 0 belegen:</translation>
    </message>
    <message>
        <source>first operand:</source>
        <translation>erste Zahl:</translation>
    </message>
    <message>
        <source>second operand:</source>
        <translation>zweite Zahl:</translation>
    </message>
    <message>
        <source>Mill</source>
        <translation>Mio</translation>
    </message>
    <message>
        <source>HTsd</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>TTsd</source>
        <translation>ZT</translation>
    </message>
    <message>
        <source>Tsd</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>may include</source>
        <translation>darf enthalten</translation>
    </message>
    <message>
        <source>has to include</source>
        <translation>muss enthalten</translation>
    </message>
    <message>
        <source>multiplication (x), division (/)</source>
        <translation>Multiplikation (x), Division (:)</translation>
    </message>
    <message>
        <source>multiplication ( x )</source>
        <translation>Multiplikation ( x )</translation>
    </message>
    <message>
        <source>with multiplication ( x )</source>
        <translation>mit Multiplikation ( x )</translation>
    </message>
    <message>
        <source>problem types</source>
        <translation>Aufgabenarten</translation>
    </message>
    <message>
        <source>basics (1 to 10)</source>
        <translation>kleines Einmaleins (1 bis 10)</translation>
    </message>
    <message>
        <source>written form</source>
        <translation>schriftlich</translation>
    </message>
    <message>
        <source>factors inside</source>
        <translation>Faktoren innerhalb</translation>
    </message>
    <message>
        <source>special problems</source>
        <translation>besondere Aufgaben</translation>
    </message>
    <message>
        <source>specified intervals</source>
        <translation>bestimmter Bereiche</translation>
    </message>
    <message>
        <source>choose from times table:</source>
        <translation>aus dem Einmaleins wählen:</translation>
    </message>
    <message>
        <source>co</source>
        <translation>TA</translation>
    </message>
    <message>
        <source>Exchange operands, eg 5*4=20 on times table for 5</source>
        <translation>Tauschaufgabe, z.B. 5 · 4 = 20 bei der Fünferreihe</translation>
    </message>
    <message>
        <source>both operands not higher than 10</source>
        <translation>beide Faktoren höchstens 10</translation>
    </message>
    <message>
        <source>1st operand not higher than 10, 2nd operand higher than 10</source>
        <translation>1. Faktor höchstens 10, 2. Faktor über 10</translation>
    </message>
    <message>
        <source>both operands higher than 10</source>
        <translation>beide Faktoren über 10</translation>
    </message>
    <message>
        <source>quadratic. (e.g. 7 x 7 = __)</source>
        <translation>Quadratzahlen (z.B. 7 x 7 = __)</translation>
    </message>
    <message>
        <source>up to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>choose difficult</source>
        <translation>schwierige Aufgaben</translation>
    </message>
    <message>
        <source>problems more often</source>
        <translation>häufiger wählen</translation>
    </message>
    <message>
        <source>Einer mal Zehner, z.B. 5 · 40</source>
        <translation>Einer mal Zehner, z.B. 5 · 40</translation>
    </message>
    <message>
        <source>Ones times tens</source>
        <translation>Einer mal Zehner</translation>
    </message>
    <message>
        <source>TO times tens</source>
        <translation>ZE mal Zehner</translation>
    </message>
    <message>
        <source>for written form: multiplicand interval</source>
        <translation>schriftlich: Bereich des ersten Faktors</translation>
    </message>
    <message>
        <source>up to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>for written form: multiplier  interval</source>
        <translation>schriftlich: Bereich des zweiten Faktors</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>factors inside specified intervals</source>
        <translation>Faktoren innerhalb bestimmter Bereiche</translation>
    </message>
    <message>
        <source>multiplicand from</source>
        <translation>1. Faktor von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>multiplier from</source>
        <translation>2. Faktor von</translation>
    </message>
    <message>
        <source>division ( / )</source>
        <translation>Division ( : )</translation>
    </message>
    <message>
        <source>with division ( / )</source>
        <translation>mit Division ( : )</translation>
    </message>
    <message>
        <source>remainders</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>With remainders?</source>
        <translation>Mit Rest?</translation>
    </message>
    <message>
        <source>choose from times table</source>
        <translation>aus dem Einmaleins wählen</translation>
    </message>
    <message>
        <source>Exchange operands</source>
        <translation>Tauschaufgabe</translation>
    </message>
    <message>
        <source>divisor &lt;= 10 and result &lt;= 10</source>
        <translation>Divisor &lt;= 10 und Ergebnis &lt;= 10</translation>
    </message>
    <message>
        <source>divisor &gt;=10, result &lt;=10</source>
        <translation>Divisor &gt;= 10, Ergebnis &lt;= 10</translation>
    </message>
    <message>
        <source>divisor &gt;= 10 and result &gt;= 10</source>
        <translation>Divisor &gt;= 10 und Ergebnis &gt;= 10</translation>
    </message>
    <message>
        <source>choose heavier</source>
        <translation>schwerere Aufgaben</translation>
    </message>
    <message>
        <source>for written form: dividend interval</source>
        <translation>schriftlich: Bereich des Dividenden</translation>
    </message>
    <message>
        <source>for written form: divisor interval</source>
        <translation>schriftlich: Bereich des Divisors</translation>
    </message>
    <message>
        <source>common settings for multiplication and division</source>
        <translation>gemeinsame Einstellungen für Multiplikation und Division</translation>
    </message>
    <message>
        <source>zero as operand</source>
        <translation>Null als Zahl</translation>
    </message>
    <message>
        <source>with negative numbers?</source>
        <translation>mit negativen Zahlen?</translation>
    </message>
    <message>
        <source>parenthesis () around positive numbers</source>
        <translation>Klammern () um positive Zahlen</translation>
    </message>
    <message>
        <source>lowest result:</source>
        <translation>kleinstes Ergebnis:</translation>
    </message>
    <message>
        <source>placeholders...</source>
        <translation>Platzhalter...</translation>
    </message>
    <message>
        <source>set placeholders instead of operands/result</source>
        <translation>Platzhalter statt Zahl oder Ergebnis setzen</translation>
    </message>
    <message>
        <source>1st operand</source>
        <translation>1. Zahl</translation>
    </message>
    <message>
        <source>2nd operand</source>
        <translation>2. Zahl</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>placeholders appear with these operators: </source>
        <translation>Platzhalter bei diesen Rechenarten: </translation>
    </message>
    <message>
        <source>addition/subtraction</source>
        <translation>Addition/Subtraktion</translation>
    </message>
    <message>
        <source>multiplication/division</source>
        <translation>Multiplikation/Division</translation>
    </message>
    <message>
        <source>placeholder appearence</source>
        <translation>Aussehen der Platzhalter</translation>
    </message>
    <message>
        <source>single line</source>
        <translation>einfache Linie</translation>
    </message>
    <message>
        <source>double line</source>
        <translation>doppelte Linie</translation>
    </message>
    <message>
        <source>avoid trivial problems</source>
        <translation>zu leichte Aufgaben vermeiden</translation>
    </message>
    <message>
        <source>minimum absolute value of operands:</source>
        <translation>kleinster Betrag der Zahlen:</translation>
    </message>
    <message>
        <source>no operands of type k*10^n with k from {0..9} and positive n</source>
        <translation>keine Zahlen der Form k*10^n mit k aus {0..9} und positivem n</translation>
    </message>
    <message>
        <source>The algorithm tries to follow these requirements:</source>
        <translation>Das Programm versucht, diese Vorgaben einzuhalten:</translation>
    </message>
    <message>
        <source>(therefore no operands of this kind: 1,2,...,9,10,20,...,90,100,200,...,900,...)</source>
        <translation>(also keine Zahlen dieser Art: 1,2,...,9,10,20,...,90,100,200,...,900,...)</translation>
    </message>
    <message>
        <source>If there are not enough problems corresponding to the settings on former tabs then above requirements </source>
        <translation>Gibt es zu den Einstellungen der vorigen Seiten nicht genug Aufgaben, können die Vorgaben oben </translation>
    </message>
    <message>
        <source>may be omitted.</source>
        <translation>entfallen.</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>ZE</translation>
    </message>
    <message>
        <source>HO</source>
        <translation>HE</translation>
    </message>
    <message>
        <source>HT</source>
        <translation>HZ</translation>
    </message>
    <message>
        <source>HTO</source>
        <translation>HZE</translation>
    </message>
    <message>
        <source>e.g. </source>
        <translation>z.B. </translation>
    </message>
    <message>
        <source>the number range &quot;%1&quot; for &quot;other:&quot; is not a whole number.</source>
        <translation>der Zahlenraum „%1“ bei „anderer:“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>quadratic problems up to</source>
        <translation>Quadrataufgaben bis</translation>
    </message>
    <message>
        <source>multiplicand to</source>
        <translation>erster Faktor bis</translation>
    </message>
    <message>
        <source>multiplier to</source>
        <translation>zweiter Faktor bis</translation>
    </message>
    <message>
        <source>lowest result</source>
        <translation>kleinstes Ergebnis</translation>
    </message>
    <message>
        <source>ones</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>Tausender</translation>
    </message>
    <message>
        <source>ten thousands</source>
        <translation>Zehntausender</translation>
    </message>
    <message>
        <source>hundred thousands</source>
        <translation>Hunderttausender</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>Millionen</translation>
    </message>
    <message>
        <source>all of %1 + ...</source>
        <translation>alle %1 + ...</translation>
    </message>
    <message>
        <source>all of ... + %1</source>
        <translation>alle ... + %1</translation>
    </message>
    <message>
        <source>first operand</source>
        <translation>erste Zahl</translation>
    </message>
    <message>
        <source>second operand</source>
        <translation>zweite Zahl</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>times table of %1</source>
        <translation>Einmaleinsreihe %1</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>erster Faktor</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>zweiter Faktor</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>zeroes</source>
        <translation>Nullen</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>TPfeilpaar</name>
    <message>
        <source>increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
</context>
<context>
    <name>TSeite</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Line %1 of the heading, &quot;%2&quot;, is wider than the space between the margins; it is wrapped.</source>
        <translation>Zeile %1 der Überschrift, „%2“, ist breiter als der Platz zwischen den Rändern; sie wird umbrochen.</translation>
    </message>
    <message>
        <source>Line %1 of the text below the heading, &quot;%2&quot;, is wider than the space between the margins; it is wrapped.</source>
        <translation>Zeile %1 des Textes unter der Überschrift, „%2“, ist breiter als der Platz zwischen den Rändern; sie wird umbrochen.</translation>
    </message>
    <message>
        <source>The page does not fit on the paper: %1 of the %2 rows and %3 of the %4 columns lie outside it.</source>
        <translation>Die Seite passt nicht auf das Papier: %1 der %2 Zeilen und %3 der %4 Spalten liegen außerhalb.</translation>
    </message>
    <message>
        <source>The caption of group %1, &quot;%2&quot;, is wider than the space between the margins; it is wrapped.</source>
        <translation>Die Beschriftung der Gruppe %1, „%2“, ist breiter als der Platz zwischen den Rändern; sie wird umbrochen.</translation>
    </message>
    <message>
        <source>Group %1 does not fit on the paper; it is left off.</source>
        <translation>Gruppe %1 passt nicht auf das Papier; sie wird weggelassen.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 rows of group %3 fit on the paper; the others are left off.</source>
        <translation>Nur %1 der %2 Zeilen der Gruppe %3 passen auf das Papier; die übrigen werden weggelassen.</translation>
    </message>
    <message>
        <source>No problem fits between the margins, so the page shows none: the problems need %1 cm, the space between the margins is only %2 cm.</source>
        <translation>Keine Aufgabe passt zwischen die Ränder, darum zeigt die Seite keine: Die Aufgaben brauchen %1 cm, der Platz zwischen den Rändern ist nur %2 cm breit.</translation>
    </message>
    <message>
        <source>No problem of group %1 fits between the margins, so the group shows none: its problems need %2 cm, the space between the margins is only %3 cm.</source>
        <translation>Keine Aufgabe der Gruppe %1 passt zwischen die Ränder, darum zeigt die Gruppe keine: Ihre Aufgaben brauchen %2 cm, der Platz zwischen den Rändern ist nur %3 cm breit.</translation>
    </message>
</context>
<context>
    <name>TVorschau</name>
    <message>
        <source>Preview of the page</source>
        <translation>Vorschau der Seite</translation>
    </message>
    <message>
        <source>Replace by a new problem</source>
        <translation>Durch eine neue Aufgabe ersetzen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>TZeichnen</name>
    <message>
        <source>left margin</source>
        <translation>linker Rand</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>rechter Rand</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>oberer Rand</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>unterer Rand</translation>
    </message>
    <message>
        <source>minimum column spacing</source>
        <translation>kleinster Spaltenabstand</translation>
    </message>
    <message>
        <source>box width</source>
        <translation>Kästchenbreite</translation>
    </message>
    <message>
        <source>box height</source>
        <translation>Kästchenhöhe</translation>
    </message>
    <message>
        <source>minimum row spacing</source>
        <translation>kleinster Zeilenabstand</translation>
    </message>
    <message>
        <source>distance between number and problem</source>
        <translation>Abstand zwischen Nummer und Aufgabe</translation>
    </message>
    <message>
        <source>Ziffernkorb - prints pages full of highly configurable math problems</source>
        <translation>Ziffernkorb - druckt Seiten voller frei einstellbarer Rechenaufgaben</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Anordnung 1</translation>
    </message>
    <message>
        <source>Separating line between columns</source>
        <translation>Trennlinie zwischen den Spalten</translation>
    </message>
    <message>
        <source>Only term</source>
        <translation>Nur Rechnung</translation>
    </message>
    <message>
        <source>e.g. 324 + 7, without = and result</source>
        <translation>z.B. 324 + 7, ohne = und Ergebnis</translation>
    </message>
    <message>
        <source>Minimum column spacing:</source>
        <translation>Kleinster Spaltenabstand:</translation>
    </message>
    <message>
        <source>Minimum row spacing:</source>
        <translation>Kleinster Zeilenabstand:</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Anordnung 2</translation>
    </message>
    <message>
        <source>written form</source>
        <translation>schriftlich</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Rechenkästchen</translation>
    </message>
    <message>
        <source>Operand alignment</source>
        <translation>Ausrichtung der Zahlen</translation>
    </message>
    <message>
        <source>centered</source>
        <translation>zentriert</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechtsbündig</translation>
    </message>
    <message>
        <source>Problems with empty digits</source>
        <translation>Aufgaben mit Ziffernlücken</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>numbering downwards</source>
        <translation>von oben nach unten nummerieren</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Numbering character...</source>
        <translation>Nummerierungszeichen...</translation>
    </message>
    <message>
        <source>Distance between number and problem:</source>
        <translation>Abstand zwischen Nummer und Aufgabe:</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Font ...</source>
        <translation>Schrift ...</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Aufgaben:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Ergebnisse:</translation>
    </message>
    <message>
        <source>Numbering:</source>
        <translation>Nummerierung:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Text below caption:</source>
        <translation>Text unter der Überschrift:</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Aufgabenzahl</translation>
    </message>
    <message>
        <source>Maximize number of problems per page</source>
        <translation>So viele Aufgaben wie möglich auf eine Seite</translation>
    </message>
    <message>
        <source>Preferred number of problems:</source>
        <translation>Gewünschte Anzahl der Aufgaben:</translation>
    </message>
    <message>
        <source>lines with</source>
        <translation>Zeilen mit</translation>
    </message>
    <message>
        <source>columns per line</source>
        <translation>Spalten je Zeile</translation>
    </message>
    <message>
        <source>Box width</source>
        <translation>Kästchen</translation>
    </message>
    <message>
        <source>Student character size:</source>
        <translation>Platz für eine Ziffer der Kinder:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Edit caption and text below ...</source>
        <translation>Überschrift und Text darunter bearbeiten ...</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>print results</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message>
        <source>Print cross sum</source>
        <translation>Quersumme drucken</translation>
    </message>
    <message>
        <source>righthand column with results</source>
        <translation>Ergebnisspalte rechts</translation>
    </message>
    <message>
        <source>Shuffle printed answers</source>
        <translation>Ergebnisse gemischt drucken</translation>
    </message>
    <message>
        <source>Cross sum caption:</source>
        <translation>Beschriftung der Quersumme:</translation>
    </message>
    <message>
        <source>Edit single problem</source>
        <translation>Einzelne Aufgabe</translation>
    </message>
    <message>
        <source>Left click problem to get new one, right click to edit existing one.</source>
        <translation>Linksklick auf eine Aufgabe ersetzt sie durch eine neue, Rechtsklick öffnet sie zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Choose problem type ...</source>
        <translation>Aufgabenart wählen ...</translation>
    </message>
    <message>
        <source>New set of problems</source>
        <translation>Neue Aufgaben</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Open problem sheet ...</source>
        <translation>Arbeitsblatt öffnen ...</translation>
    </message>
    <message>
        <source>Save problem sheet and sheet configuration ...</source>
        <translation>Arbeitsblatt mit allen Einstellungen speichern ...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>The page could not be drawn: %1</source>
        <translation>Die Seite konnte nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>The command could not be completed: %1</source>
        <translation>Der Befehl konnte nicht ausgeführt werden: %1</translation>
    </message>
    <message>
        <source>The command could not be completed because of an unexpected error.</source>
        <translation>Der Befehl konnte wegen eines unerwarteten Fehlers nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Printing failed because of an unexpected error.</source>
        <translation>Das Drucken ist wegen eines unerwarteten Fehlers gescheitert.</translation>
    </message>
    <message>
        <source>Printing ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing page %1 of %2 ...</source>
        <translation>Drucke Seite %1 von %2 ...</translation>
    </message>
    <message>
        <source>Sending the pages to the printer &quot;%1&quot; ...</source>
        <translation>Sende die Seiten an den Drucker „%1“ ...</translation>
    </message>
    <message>
        <source>Printing was cancelled, but the job could not be withdrawn from the printer &quot;%1&quot;: it may still print part of the pages.</source>
        <translation>Das Drucken wurde abgebrochen, aber der Auftrag konnte beim Drucker „%1“ nicht zurückgezogen werden: Er druckt vielleicht noch einen Teil der Seiten.</translation>
    </message>
    <message>
        <source>Print into a PDF file</source>
        <translation>In eine PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Printer: %1, paper %2</source>
        <translation>Drucker: %1, Papier %2</translation>
    </message>
    <message>
        <source>PDF file: %1, paper %2</source>
        <translation>PDF-Datei: %1, Papier %2</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>%1 The sheets go into a PDF file, paper %2.</source>
        <translation>%1 Die Blätter kommen in eine PDF-Datei, Papier %2.</translation>
    </message>
    <message>
        <source>Looking for printers ...</source>
        <translation>Suche Drucker ...</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Es gibt keinen Drucker, auf dem gedruckt werden kann.</translation>
    </message>
    <message>
        <source>%1 The printer settings can be shown once the print server answers.</source>
        <translation>%1 Die Druckereinstellungen lassen sich zeigen, sobald der Druckserver antwortet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not a length. Type a number of centimetres from 0 to 8, for example 1.5.</source>
        <translation>„%2“ ist keine Länge (%1). Geben Sie eine Zahl von 0 bis 8 Zentimetern ein, zum Beispiel 1,5.</translation>
    </message>
    <message>
        <source>Colour of the problems</source>
        <translation>Farbe der Aufgaben</translation>
    </message>
    <message>
        <source>Colour of the results</source>
        <translation>Farbe der Ergebnisse</translation>
    </message>
    <message>
        <source>Colour of the caption</source>
        <translation>Farbe der Überschrift</translation>
    </message>
    <message>
        <source>Colour of the numbering</source>
        <translation>Farbe der Nummerierung</translation>
    </message>
    <message>
        <source>Colour of the text below caption</source>
        <translation>Farbe des Texts unter der Überschrift</translation>
    </message>
    <message>
        <source>the %1 of %2 cm lies outside 0 to 8 cm.</source>
        <translation>%1 von %2 cm liegt außerhalb von 0 bis 8 cm.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: it is not a worksheet this program can read. Line %2, column %3: %4</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist kein Arbeitsblatt, das dieses Programm lesen kann. Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>Math problem file (*.zkb)</source>
        <translation>Arbeitsblatt (*.zkb)</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; could not be processed: %2</source>
        <translation>Das Arbeitsblatt „%1“ konnte nicht verarbeitet werden: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the worksheet would take %2 MB, more than the %3 MB a worksheet may have, so it could not be opened again. The file was not changed.</source>
        <translation>„%1“ konnte nicht gespeichert werden: Das Arbeitsblatt bräuchte %2 MB, mehr als die %3 MB, die ein Arbeitsblatt haben darf, und ließe sich daher nicht wieder öffnen. Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; ends early: its page lacks row %2 and the rows after it, so these were filled with new problems.</source>
        <translation>Das Arbeitsblatt „%1“ endet zu früh: Seiner Seite fehlen Zeile %2 und die Zeilen danach; sie wurden mit neuen Aufgaben gefüllt.</translation>
    </message>
    <message>
        <source>Open worksheet</source>
        <translation>Arbeitsblatt öffnen</translation>
    </message>
    <message>
        <source>Default settings...</source>
        <translation>Standardeinstellungen...</translation>
    </message>
    <message>
        <source>Current settings have been saved as default settings.</source>
        <translation>Die aktuellen Einstellungen wurden als Standardeinstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; is no longer there; it was taken off the list.</source>
        <translation>Das Arbeitsblatt „%1“ ist nicht mehr da; es wurde aus der Liste genommen.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New from ready-&amp;made worksheet ...</source>
        <translation>Neu aus fertigem &amp;Arbeitsblatt ...</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>Ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;Speichern ...</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>Save &amp;default settings</source>
        <translation>Als S&amp;tandardeinstellungen speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Problem</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Choose problem type ...</source>
        <translation>Aufgabenart &amp;wählen ...</translation>
    </message>
    <message>
        <source>&amp;Find new problems</source>
        <translation>&amp;Neue Aufgaben suchen</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Ziffernkorb...</translation>
    </message>
    <message>
        <source>&amp;No worksheets yet</source>
        <translation>&amp;Noch keine Arbeitsblätter</translation>
    </message>
    <message>
        <source>Page settings</source>
        <translation>Seiteneinstellungen</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Minimum column spacing</source>
        <translation>Mindestabstand der Spalten</translation>
    </message>
    <message>
        <source>Box height</source>
        <translation>Kästchenhöhe</translation>
    </message>
    <message>
        <source>Minimum row spacing</source>
        <translation>Mindestabstand der Zeilen</translation>
    </message>
    <message>
        <source>Distance between number and problem</source>
        <translation>Abstand zwischen Nummer und Aufgabe</translation>
    </message>
    <message>
        <source>%1, centimetres</source>
        <translation>%1, Zentimeter</translation>
    </message>
    <message>
        <source>number of lines</source>
        <translation>Anzahl der Zeilen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Seite nach links und rechts schieben</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Seite nach oben und unten schieben</translation>
    </message>
    <message>
        <source>Font of the problems</source>
        <translation>Schrift der Aufgaben</translation>
    </message>
    <message>
        <source>Font of the results</source>
        <translation>Schrift der Ergebnisse</translation>
    </message>
    <message>
        <source>Font of the caption</source>
        <translation>Schrift der Überschrift</translation>
    </message>
    <message>
        <source>Font of the numbering</source>
        <translation>Schrift der Nummerierung</translation>
    </message>
    <message>
        <source>Font of the text below caption</source>
        <translation>Schrift des Texts unter der Überschrift</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source> - prints pages full of highly configurable math problems</source>
        <translation> - druckt Seiten voller frei einstellbarer Rechenaufgaben</translation>
    </message>
</context>
<context>
    <name>Vorlagen</name>
    <message>
        <source>Addition within 10</source>
        <translation>Plusaufgaben bis 10</translation>
    </message>
    <message>
        <source>Add within 10</source>
        <translation>Plus bis 10</translation>
    </message>
    <message>
        <source>Subtraction within 10</source>
        <translation>Minusaufgaben bis 10</translation>
    </message>
    <message>
        <source>Subtract within 10</source>
        <translation>Minus bis 10</translation>
    </message>
    <message>
        <source>Plus and minus within 20, without crossing a ten</source>
        <translation>Plus und Minus bis 20 ohne Zehnerübergang</translation>
    </message>
    <message>
        <source>Plus and minus within 20</source>
        <translation>Plus und Minus bis 20</translation>
    </message>
    <message>
        <source>Plus and minus within 20, crossing a ten</source>
        <translation>Plus und Minus bis 20 mit Zehnerübergang</translation>
    </message>
    <message>
        <source>Cross the ten</source>
        <translation>Über den Zehner</translation>
    </message>
    <message>
        <source>Missing numbers within 20</source>
        <translation>Platzhalteraufgaben bis 20</translation>
    </message>
    <message>
        <source>Find the missing number</source>
        <translation>Finde die fehlende Zahl</translation>
    </message>
    <message>
        <source>Mixed sheet for class 1</source>
        <translation>Gemischtes Blatt für Klasse 1</translation>
    </message>
    <message>
        <source>Plus and minus</source>
        <translation>Plus und Minus</translation>
    </message>
    <message>
        <source>Plus and minus within 100, without crossing a ten</source>
        <translation>Plus und Minus bis 100 ohne Zehnerübergang</translation>
    </message>
    <message>
        <source>Plus and minus within 100</source>
        <translation>Plus und Minus bis 100</translation>
    </message>
    <message>
        <source>Plus and minus within 100, crossing a ten</source>
        <translation>Plus und Minus bis 100 mit Zehnerübergang</translation>
    </message>
    <message>
        <source>Cross the ten within 100</source>
        <translation>Über den Zehner bis 100</translation>
    </message>
    <message>
        <source>Times tables of 2, 5 and 10</source>
        <translation>Einmaleins der 2, 5 und 10</translation>
    </message>
    <message>
        <source>All times tables</source>
        <translation>Das ganze kleine Einmaleins</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>Division within the tables</source>
        <translation>Geteiltaufgaben im Einmaleins</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Missing numbers in the times tables</source>
        <translation>Platzhalter im Einmaleins</translation>
    </message>
    <message>
        <source>Mixed sheet for class 2</source>
        <translation>Gemischtes Blatt für Klasse 2</translation>
    </message>
    <message>
        <source>Plus, minus, times and divide</source>
        <translation>Plus, Minus, Mal und Geteilt</translation>
    </message>
    <message>
        <source>Plus and minus within 1000, crossing a hundred</source>
        <translation>Plus und Minus bis 1000 mit Hunderterübergang</translation>
    </message>
    <message>
        <source>Cross the hundred</source>
        <translation>Über den Hunderter</translation>
    </message>
    <message>
        <source>Written addition</source>
        <translation>Schriftliche Addition</translation>
    </message>
    <message>
        <source>Add in columns</source>
        <translation>Addiere schriftlich</translation>
    </message>
    <message>
        <source>Written subtraction</source>
        <translation>Schriftliche Subtraktion</translation>
    </message>
    <message>
        <source>Subtract in columns</source>
        <translation>Subtrahiere schriftlich</translation>
    </message>
    <message>
        <source>Division with remainders</source>
        <translation>Division mit Rest</translation>
    </message>
    <message>
        <source>Divide with remainders</source>
        <translation>Teile mit Rest</translation>
    </message>
    <message>
        <source>Mixed sheet for class 3</source>
        <translation>Gemischtes Blatt für Klasse 3</translation>
    </message>
    <message>
        <source>Written multiplication</source>
        <translation>Schriftliche Multiplikation</translation>
    </message>
    <message>
        <source>Multiply in columns</source>
        <translation>Multipliziere schriftlich</translation>
    </message>
    <message>
        <source>Written division</source>
        <translation>Schriftliche Division</translation>
    </message>
    <message>
        <source>Divide in columns</source>
        <translation>Dividiere schriftlich</translation>
    </message>
    <message>
        <source>Plus and minus within a million</source>
        <translation>Plus und Minus bis zur Million</translation>
    </message>
    <message>
        <source>Mixed sheet for class 4</source>
        <translation>Gemischtes Blatt für Klasse 4</translation>
    </message>
    <message>
        <source>1. Add.</source>
        <translation>1. Addiere.</translation>
    </message>
    <message>
        <source>2. Subtract.</source>
        <translation>2. Subtrahiere.</translation>
    </message>
    <message>
        <source>3. Find the missing number.</source>
        <translation>3. Finde die fehlende Zahl.</translation>
    </message>
    <message>
        <source>1. Calculate in your head.</source>
        <translation>1. Rechne im Kopf.</translation>
    </message>
    <message>
        <source>2. Multiply.</source>
        <translation>2. Multipliziere.</translation>
    </message>
    <message>
        <source>3. Divide.</source>
        <translation>3. Teile.</translation>
    </message>
    <message>
        <source>1. Cross the hundred.</source>
        <translation>1. Über den Hunderter.</translation>
    </message>
    <message>
        <source>3. Divide with remainders.</source>
        <translation>3. Teile mit Rest.</translation>
    </message>
    <message>
        <source>1. Add and subtract.</source>
        <translation>1. Addiere und subtrahiere.</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <translation>%1 Rest %2</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 gleich %2</translation>
    </message>
    <message>
        <source>answer: %1</source>
        <translation>Lösung: %1</translation>
    </message>
</context>
<context>
    <name>Zierzeichen</name>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
</context>
</TS>
