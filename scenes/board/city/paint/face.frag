VARYING vec4 places;

void MAIN()
{
    // A finer level of the picture than its distance asks for keeps the slanted names sharp.
    vec3 color = texture(picture, places.xy, -0.7).rgb;
    FRAGCOLOR = vec4(color * (1.0 - vec3(0.40, 0.35, 0.21) * textureLod(shade, places.zw, 0.0).b), 1.0);
}
