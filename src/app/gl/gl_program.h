#pragma once
// A linked shader program from GLSL ES 3.00 sources, and its uniforms by name.

#include <string>

#include "app/gl/gl_api.h"

namespace bc::gl {

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False with the compiler's or linker's words in `why`.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& why);
    // Forgets the program without deleting it (its context is gone).
    void forget() { id_ = 0; }

    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace bc::gl
