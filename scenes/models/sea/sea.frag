VARYING vec4 water;
VARYING vec4 waves;

// From 0 to 1 and back once in each unit: as good as a sine here, and far cheaper without a graphics card.
float swell(float x)
{
    float t = abs(fract(x) * 2.0 - 1.0);
    return t * t * (3.0 - 2.0 * t);
}

void MAIN()
{
    float across = swell(waves.y + 0.37 * floor(waves.x)), patches = swell(waves.z);
    float crest = swell(waves.x + 0.5 + 0.12 * swell(waves.y * 3.0)) * (0.72 + 0.2 * across + 0.08 * patches);
    float wavelet = smoothstep(0.925, 0.96, crest) * water.a;

    float rollers = swell(waves.w * 6.0 + phase * 12.0);
    float surf = smoothstep(0.0, 0.06, rollers * 0.62 + 0.1 * patches - waves.w * 2.2 - 0.12) * (0.8 - 2.0 * waves.w);
    float foam = max(surf, smoothstep(0.055, 0.04, waves.w));

    FRAGCOLOR = vec4(mix(water.rgb, vec3(1.0), max(foam, 0.38 * wavelet)), 1.0);
}
