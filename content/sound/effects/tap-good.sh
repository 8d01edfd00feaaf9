# The same catch with one duller, lower note: fine, but not the bells.
burst -6 0 0.05 bandpass 1800 1q
ring 0 0 0.42 493.9
ring -7 0 0.28 987.8
ring -14 0 0.12 1976
mix 0.26
