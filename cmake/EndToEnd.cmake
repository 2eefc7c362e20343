# Tests that run the finished programs.

foreach(game IN LISTS games)
  add_test(NAME play.${game} COMMAND playtest --game ${game})
  add_test(NAME monkey.${game} COMMAND playtest --game ${game} --monkey 20)
  # Against a player who touches nothing the computer wins, where the game does not wait for moves.
  add_test(NAME idle.${game} COMMAND playtest --game ${game} --idle)
endforeach()
# A hard match of territory conquest in which the other side, once nearly beaten, used to hold out
# for good.
add_test(NAME play.conquest.long COMMAND playtest --game conquest --mode hard --seeds 7017-7017)

# Every game in one run, twice over, mostly left by the exit at random moments.
add_test(NAME tour COMMAND playtest --tour --seeds 1-1)

foreach(script command_line desktop)
  add_test(NAME ${script} COMMAND ${PROJECT_SOURCE_DIR}/app/tests/${script}.sh $<TARGET_FILE:vantorel>)
endforeach()
add_test(NAME install COMMAND ${PROJECT_SOURCE_DIR}/app/tests/install.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
# It plays in real time, and must not be starved by the others.
set_tests_properties(desktop PROPERTIES RUN_SERIAL ON)

# The graphics driver keeps memory to the end and unloads itself before the leak check, which then
# cannot tell its blocks from ours. These tests check the desktop; the headless ones check memory.
if(VANTOREL_SANITIZERS MATCHES address)
  set_tests_properties(platform command_line desktop install PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
endif()

add_test(NAME keyring COMMAND ${PROJECT_SOURCE_DIR}/platform/tests/with_keyring.sh
         $<TARGET_FILE:platform_test> --gtest_filter=Keyring.*)
