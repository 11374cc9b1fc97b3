# The batch modes: the argument reader in-process, every mode end to end through the program.
add_executable(test_app_stapel ${PROJECT_SOURCE_DIR}/tests/common/qt_gtest_main.cpp test_Befehlszeile.cpp test_Stapel.cpp)
target_link_libraries(test_app_stapel PRIVATE app_start Qt6::Test GTest::gtest)
target_compile_definitions(test_app_stapel PRIVATE ZK_PROGRAMM="$<TARGET_FILE:ziffernkorb>")
add_dependencies(test_app_stapel ziffernkorb)
gtest_discover_tests(test_app_stapel
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 60)
