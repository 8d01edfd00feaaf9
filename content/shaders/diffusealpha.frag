// The texture's shape, in the vertex colour.
precision highp float;

uniform highp sampler2D u_texture0;

varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = vec4(v_color.rgb, v_color.a * texture2D(u_texture0, v_texCoord).a);
}
