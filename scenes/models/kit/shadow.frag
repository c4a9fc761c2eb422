VARYING vec2 place;

void MAIN()
{
    FRAGCOLOR = vec4(0.07, 0.11, 0.27, 1.0) * texture(picture, place).r * strength;
}
