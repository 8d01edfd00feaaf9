# Two rhythm guitars stand left and right, which leaves the middle to the lead and to the effects.
part -3 lead remix - gain -n -9 overdrive 14 10 gain -12 highpass 130 equalizer 450 0.7q 5 \
    lowpass 4500 channels 2 reverb 62 35 65 100 12
part -6 anthem remix - highpass 200 equalizer 750 0.7q 5 lowpass 4500 \
    echo 1 0.7 268 0.2 channels 2 reverb 50
part -11 organ remix - highpass 250 remix 1v0.7 1 reverb 45
part -5 rhythm remix - highpass 100 equalizer 600 1q -4 lowpass 4800 remix 1 1v0.15
part -5 rhythm:29 remix - highpass 100 equalizer 450 1q -4 lowpass 4800 pad 0.011 remix 1v0.15 1
part -5 bass remix - highpass 45 equalizer 900 1q 5
part 3 drums equalizer 3500 1q 3 reverb 25 60 40
part -10 cymbals highpass 400
mix_loop 44 168 compand 0.002,0.1 6:-60,-60,-20,-20,0,-11 0 -20 0.004
