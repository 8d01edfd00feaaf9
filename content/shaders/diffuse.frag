// The vertex colour. Transparent fragments must not be discarded: they make depth masks.
precision highp float;

varying vec4 v_color;

void main() {
    gl_FragColor = v_color;
}
