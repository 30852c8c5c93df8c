/*
 * Compiles a vertex and a fragment shader, links them and keeps the resulting program. Failures
 * come back as false with the driver's log in the caller's string, and the objects made along the
 * way are deleted. A GL context must be current for building and for destruction.
 */
#include "app/gl/gl_program.h"

#include <vector>

namespace bc::gl {

namespace {

GLuint compiled(GLenum kind, const char* source, std::string& why) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. At least one zeroed byte is kept, so an empty
    // log still reads as an empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    why = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

bool Program::build(const char* vertexSource, const char* fragmentSource, std::string& why) {
    const GLuint vs = compiled(GL_VERTEX_SHADER, vertexSource, why);
    if (!vs) return false;
    const GLuint fs = compiled(GL_FRAGMENT_SHADER, fragmentSource, why);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader alive until its program goes, so both can be flagged for
    // deletion here, whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        why = std::string("shader program: ") + log;
        glDeleteProgram(program);
        return false;
    }
    // The old program is replaced after the new one has linked, so a failed rebuild leaves the
    // previous one usable.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    return true;
}

}  // namespace bc::gl
