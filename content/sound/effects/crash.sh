# A body slams down, bounces, and slides to a stop.
thud 0 0
burst 2 0 0.45 bandpass 1100 0.6q
thud -3 0.17
burst -3 0.17 0.3 bandpass 850 0.7q
thud -12 0.31
noise -8 0.6 bandpass 1500 0.7q lowpass 4000 tremolo 19 50 fade t 0.08 0.6 0.45 pad 0.1
mix 0.75 "${saturate[@]}" reverb 25 60 40
