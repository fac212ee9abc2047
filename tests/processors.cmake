# Read by ctest once the GoogleTests are listed: the tests that run several jobs at once (threads or
# processes), each with the processors it keeps busy, so that `ctest -j N` runs as many fewer tests
# beside it and the suite loads the machine no more than its N. tests/window/processors.cmake holds
# the window's.
set_tests_properties(SimTest.PinnedSignatureOfTwoHundredGames SimTest.SameSeedSameGamesWhateverTheJobs
                     ScenarioFuzz.NoGeneratedScenarioCrashesHangsOrMakesASanitizerReport PROPERTIES PROCESSORS 4)
# darkchess-sim told to stop while it plays with --jobs 2.
set_tests_properties(ToolArguments.SigintAndSigtermEndALongRunWithItsSummary PROPERTIES PROCESSORS 2)
