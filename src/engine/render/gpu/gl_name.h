#pragma once

#include <GLES3/gl3.h>

namespace orvenfold {

/// Tells GL contexts apart, also one that has gone from one that came later.
inline int currentGlContext = 0;

/// Owns a GL object. An asset can outlive its context, which then has taken the object with it.
template <auto generate, auto destroy>
class GlName {
public:
    GlName() { generate(1, &name_); }
    ~GlName() {
        if (context_ == currentGlContext) destroy(1, &name_);
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
    int context_ = currentGlContext;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;

}  // namespace orvenfold
