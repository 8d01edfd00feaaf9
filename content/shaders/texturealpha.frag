// The texture's shape, in white.
precision highp float;

uniform highp sampler2D u_texture0;

varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = vec4(1.0, 1.0, 1.0, texture2D(u_texture0, v_texCoord).a * v_color.a);
}
