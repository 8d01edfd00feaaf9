# Back wheels, front wheels, and a moment of rolling on plywood.
thud 0 0
deck -2 0
deck -4 0.038
noise -9 0.36 bandpass 420 0.8q lowpass 1800 tremolo 34 45 fade t 0.03 0.36 0.3
mix 0.38 "${saturate[@]}"
