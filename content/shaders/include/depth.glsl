// The opaque scene's depth, for cameras whose depthTextureMode asks for it. Fragment stage only.
uniform highp sampler2D cameraDepthTexture;

// Metres along the view axis, from a depth buffer's value.
float EyeDepth(float depth) {
    float perspective = nearClip * farClip / (farClip - depth * (farClip - nearClip));
    return mix(perspective, mix(nearClip, farClip, depth), orthographic);
}

float SceneDepth(vec2 uv) { return EyeDepth(textureLod(cameraDepthTexture, uv, 0.0).r); }
