VARYING vec3 base;
VARYING vec3 surfaceNormal;
VARYING vec3 toEye;
VARYING vec3 finish;

void MAIN()
{
    vec3 gamma = vec3(1.0 / 2.2);
    base = mix(COLOR.rgb * mix(vec3(1.0), pow(tint.rgb, gamma), COLOR.a), pow(wash.rgb, gamma), wash.a);
    surfaceNormal = NORMAL_MATRIX * NORMAL;
    toEye = CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    finish = vec3(UV0, dot(VERTEX, vec3(1.5, 1.9, 1.2)));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
