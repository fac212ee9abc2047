# Read by ctest once the window's GoogleTests are listed: the tests that start many game processes at
# once, each with the processors it keeps busy (measured: its CPU time over its time), so that
# `ctest -j N` runs as many fewer tests beside it and the suite makes no load of its own beyond N.
# 40 pictures, 8 at a time, beside 8 racers: 8 cores over its run.
set_tests_properties(StoreRaces.AFifoRacedInAndOutAtAGameFileNeverHoldsAPicture PROPERTIES PROCESSORS 8)
# 22 windows started at once beside 22 racers: 6 cores, most of them in the start.
set_tests_properties(StoreRaces.AWindowWithAFifoRacedAtAGameFileEndsWhenToldToStop PROPERTIES PROCESSORS 6)
