// Highlighted look: colours pulled a third of the way towards white. Textures hold premultiplied
// alpha, so "white" for a texel is its own alpha and transparent texels stay transparent.
precision mediump float;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

uniform sampler2D u_texture;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(mix(texel.rgb, vec3(texel.a), 0.35), texel.a);
}
