# SPDX-License-Identifier: GPL-3.0-or-later
# The batch modes: the argument reader and the modes in-process, every mode end to end through
# the program. The test program has a QGuiApplication only and links no QtWidgets: a widget
# made anywhere on the way could not be built, or would abort the run.
add_executable(test_app_stapel ${PROJECT_SOURCE_DIR}/tests/common/qt_gui_gtest_main.cpp
  test_Befehlszeile.cpp test_Stapel.cpp)
target_include_directories(test_app_stapel PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_link_libraries(test_app_stapel PRIVATE app_stapel Qt6::Gui GTest::gtest)
target_compile_definitions(test_app_stapel PRIVATE ZK_PROGRAMM="$<TARGET_FILE:ziffernkorb>")
target_compile_definitions(test_app_stapel PRIVATE ZK_TESTDATEN="${CMAKE_CURRENT_SOURCE_DIR}/daten")
add_dependencies(test_app_stapel ziffernkorb)
gtest_discover_tests(test_app_stapel TEST_PREFIX "app."
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 60)
