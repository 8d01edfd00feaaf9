# Sounds that several recipes are built from.

# The instrument bank's guitars are thin and bite at 2 kHz. This gives them a speaker's body.
cabinet=(remix - highpass 100 equalizer 550 0.6q 5 equalizer 2300 1q -5 lowpass 5000)

# Brings a guitar's high and dying notes up to its low and fresh ones.
sustain=(gain -n -12 compand 0.002,0.12 -80,-80,-40,-30,0,-20 0 -20 0.004)

# deck LEVEL START: seven plies of maple hit something hard.
deck() {
    burst "$1" "$2" 0.15 bandpass 2100 1q
    ring $(($1 - 2)) "$2" 0.22 410
    ring $(($1 - 3)) "$2" 0.18 735
    ring $(($1 - 6)) "$2" 0.12 1290
}

# thud LEVEL START: the hollow ramp takes a weight.
thud() {
    ring "$1" "$2" 0.4 150/45
    ring $(($1 - 4)) "$2" 0.3 205
    burst $(($1 - 3)) "$2" 0.3 lowpass 700
}

# The effects that fatten a blow, as a tape does that is driven too hard.
saturate=(gain -n -3 overdrive 9 0 gain -9 lowpass 7000)

# claps LEVEL HERTZ START...: one pair of hands.
claps() {
    local start level=$1
    for start in "${@:3}"; do
        burst $((level--)) "$start" 0.09 bandpass "$2" 1.6q lowpass 6000
    done
}

# applause LEVEL LENGTH: more hands than can be told apart.
applause() {
    local score=$studio/applause.abc
    part "$1" hands trim 2 "$2" highpass 400 lowpass 6500 fade q 0.2 fade t 0 "$2" 1.1
}

# whistle LEVEL START HERTZ: two fingers in the mouth.
whistle() {
    tone "$1" 0.14 sine $(($3 * 2 / 3))/"$3" fade h 0.05 0.14 0.03 pad "$2"
    tone "$1" 0.36 sine "$3"/$(($3 * 3 / 4)) tremolo 23 25 fade h 0.03 0.36 0.3 pad 0.11 pad "$2"
}

# roar LEVEL LENGTH HERTZ: the far stands, where only the vowel is left of the voices.
roar() {
    local side
    for side in '1 0' '0 1'; do
        noise "$1" "$2" bandpass "$3" 1.2q equalizer $(($3 * 8 / 5)) 3q 7 equalizer 2700 3q 6 \
            lowpass 3500 fade q 0.2 fade t 0 "$2" 1.2 remix $side
    done
}

# yeah LEVEL PEOPLE EFFECT...
yeah() {
    voices "$@" <<END
0.00  190  ee  0.7  0.15
0.09  255  eh  1.0  0.15
0.35  275  eh  0.9  0.20
0.65  235  ah  0.5  0.25
0.90  175  uh  0.0  0.45
END
}

# woo LEVEL PEOPLE EFFECT...
woo() {
    voices "$@" <<END
0.00  260  oo  0.2  0.15
0.14  410  oo  1.0  0.10
0.42  440  oo  0.8  0.12
0.75  300  oh  0.0  0.30
END
}

# aww LEVEL PEOPLE EFFECT...: a wince that sinks into pity.
aww() {
    voices "$@" <<END
0.00  185  oh  0.5  0.35
0.16  220  oh  1.0  0.18
0.50  185  aw  0.8  0.18
1.00  135  aw  0.4  0.25
1.35  108  uh  0.0  0.45
END
}
