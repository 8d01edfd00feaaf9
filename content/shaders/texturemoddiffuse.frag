// The texel, tinted by the vertex colour.
precision highp float;

uniform highp sampler2D u_texture0;

varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture0, v_texCoord) * v_color;
}
