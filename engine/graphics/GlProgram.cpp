/*
 * Turns a pair of shader sources into a linked GL program. makeProgram compiles both through
 * Shader objects, which own their GL names for the length of the call, then attaches, binds the
 * attribute locations and links. Compiling and linking report failure the same way: logOf fetches
 * the driver's text, the GL object is deleted, and an exception carries the text out.
 */
#include "engine/graphics/GlProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using GetParameter = void(GL_APIENTRY*)(GLuint, GLenum, GLint*);
using GetLog = void(GL_APIENTRY*)(GLuint, GLsizei, GLsizei*, GLchar*);

// Serves shaders and programs alike, as GL's getters for the two have the same signatures.
std::string logOf(GLuint object, GetParameter getParameter, GetLog getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // One byte at least, for the terminator, even if the driver reports a length of 0.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    GLsizei written = 0;
    getLog(object, static_cast<GLsizei>(log.size()), &written, log.data());
    // The written count leaves out the terminator, so this drops it.
    log.resize(static_cast<std::size_t>(written));
    while (!log.empty() && std::isspace(static_cast<unsigned char>(log.back())) != 0) log.pop_back();
    return log.empty() ? "(the driver gives no log)" : log;
}

/// Deleted with its program, to which it is attached.
class Shader {
public:
    Shader(GLenum kind, const char* source) : name_(glCreateShader(kind)) {
        glShaderSource(name_, 1, &source, nullptr);
        glCompileShader(name_);
        GLint isCompiled = GL_FALSE;
        glGetShaderiv(name_, GL_COMPILE_STATUS, &isCompiled);
        if (isCompiled == GL_FALSE) {
            const std::string log = logOf(name_, glGetShaderiv, glGetShaderInfoLog);
            // A constructor that throws gets no destructor call, so the name must be released
            // here.
            glDeleteShader(name_);
            throw std::runtime_error(std::string("the GL driver does not compile the ") +
                                     (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
        }
    }
    ~Shader() { glDeleteShader(name_); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    [[nodiscard]] GLuint name() const { return name_; }

private:
    GLuint name_;
};

}  // namespace

unsigned makeProgram(const ShaderSources& sources) {
    const Shader vertex(GL_VERTEX_SHADER, sources.vertex);
    const Shader fragment(GL_FRAGMENT_SHADER, sources.fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex.name());
    glAttachShader(program, fragment.name());
    GLuint location = 0;
    // Locations take effect at the next link, so they must be bound before it.
    for (const char* attribute : sources.attributes) glBindAttribLocation(program, location++, attribute);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        const std::string log = logOf(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw std::runtime_error("the GL driver does not link the shaders: " + log);
    }
    return program;
}

}  // namespace engine
