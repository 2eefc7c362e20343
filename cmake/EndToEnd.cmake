# Tests that run the finished programs.

foreach(game IN LISTS games)
  add_test(NAME play.${game} COMMAND playtest --game ${game})
  add_test(NAME monkey.${game} COMMAND playtest --game ${game} --monkey 20)
endforeach()

foreach(script command_line desktop)
  add_test(NAME ${script} COMMAND ${PROJECT_SOURCE_DIR}/app/tests/${script}.sh $<TARGET_FILE:vantorel>)
endforeach()
# It plays in real time, and must not be starved by the others.
set_tests_properties(desktop PROPERTIES RUN_SERIAL ON)

add_test(NAME keyring COMMAND ${PROJECT_SOURCE_DIR}/platform/tests/with_keyring.sh
         $<TARGET_FILE:platform_test> --gtest_filter=Keyring.*)
