/*
 * Builds a program from shader texts and feeds it its uniforms. The constructor puts defines,
 * shared preamble and the shader's own text together for each stage, compiles and links them, and
 * then lists the active uniforms once. Use goes through that list at each call and takes every
 * value from the material or else from the globals. Samplers are left out of the list, as their
 * units are set once and stay with the program.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/core/Strings.h"
#include "engine/io/Resources.h"
#include "engine/render/SharedAtlas.h"

#include <GLES3/gl3.h>

namespace ostrel {

namespace {

constexpr int longestText = 1024;

// What the source of one stage is put together from, besides the shader's own text.
struct Stage {
    GLenum kind;
    std::string_view preamble;
    std::string_view extension;
    /// Stands after the shader's own text, or nothing.
    std::string_view ending;
};

constexpr Stage stages[] = {{GL_VERTEX_SHADER, "Vertex", ".vert", ""},
                            {GL_FRAGMENT_SHADER, "Fragment", ".frag", "FragmentEnd"}};

OptionalString ReadShader(std::string_view name, std::string_view extension) {
    return Resources::Instance().ReadText(Format("Shaders/{0}", name), extension);
}

/// The pages that it reads, of those that there are, whether it reads distance fields, and whether it has looks.
std::string Defines(int pageCount, uint32_t reads) {
    std::string firstPage;
    std::string otherPages;
    // With 3 pages and reads of pages 0 and 2, FIRST_PAGE is 0 and OTHER_PAGES is PAGE(2), so the
    // preamble can expand one PAGE for each further page without a loop. With no page read,
    // FIRST_PAGE is still 0.
    for (int page = 0; page < pageCount; ++page) {
        if ((reads & (1u << page)) == 0) {
            continue;
        }
        if (firstPage.empty()) {
            firstPage = Format("{0}", page);
        } else {
            otherPages += Format(" PAGE({0})", page);
        }
    }
    const auto flag = [&](uint32_t read) { return (reads & read) != 0 ? 1 : 0; };
    return Format(
        "#define PAGES {0}\n#define FIRST_PAGE {1}\n#define OTHER_PAGES{2}\n#define FIELDS {3}\n#define LOOKS {4}\n",
        pageCount, firstPage.empty() ? "0" : firstPage, otherPages, flag(SharedAtlas::FieldRead),
        flag(SharedAtlas::LookRead));
}

std::string SourceOf(std::string_view name, const Stage& stage, const std::string& defines) {
    const OptionalString own = ReadShader(name, stage.extension);
    const OptionalString ending = stage.ending.empty() ? OptionalString() : ReadShader(stage.ending, ".glsl");
    // The version has to be the first line of the source. The #line directive starts the count
    // again after the defines and preamble, so the compiler's remarks point to lines of the
    // shader's own file.
    return "#version 300 es\nprecision highp float;\n" + defines + ReadShader(stage.preamble, ".glsl").value_or("") +
           "\n#line 1\n" + (own ? own : ReadShader(ShaderProgram::StandardName, stage.extension)).value_or("") + "\n" +
           ending.value_or("");
}

/// Gives what the compiler had to say.
std::string Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char remarks[longestText] = "";
    // Success is not tested here: a stage that did not compile makes the link fail, and the
    // constructor then reports these remarks.
    glGetShaderInfoLog(shader, longestText, nullptr, remarks);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached and goes with the program.
    glDeleteShader(shader);
    return remarks;
}

void SetUniform(GLint location, GLenum type, const float* numbers) {
    switch (type) {
    case GL_FLOAT:
        return glUniform1fv(location, 1, numbers);
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, 1, numbers);
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, 1, numbers);
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, 1, numbers);
    case GL_INT:
    case GL_BOOL:
        // Values are kept as floats, so integers and switches are rounded: 0.9999 becomes 1 and
        // not 0.
        return glUniform1i(location, RoundToInt(numbers[0]));
    }
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, int pageCount, uint32_t reads) {
    // One stage of its own is enough, since SourceOf fills in the other. Asked before the program
    // is created, so that throwing leaves nothing behind.
    if (std::ranges::none_of(stages,
                             [&](const Stage& stage) { return ReadShader(name, stage.extension).has_value(); })) {
        throw DataError(Format("Shaders/{0}: there is no such shader", name));
    }
    program = glCreateProgram();
    const std::string defines = Defines(pageCount, reads);
    std::string remarks;
    for (const Stage& stage : stages) {
        remarks += Attach(program, stage.kind, SourceOf(name, stage, defines));
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char linkerRemarks[longestText] = "";
        glGetProgramInfoLog(program, longestText, nullptr, linkerRemarks);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(program);
        throw DataError(Format("Shaders/{0}: {1}", name, Trim(remarks + linkerRemarks)));
    }
    FindUniforms();
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

// Needs a linked program, for locations are given out by linking. Uniforms that the shader
// declares but does not use are not active and so not listed.
void ShaderProgram::FindUniforms() {
    viewLocation = glGetUniformLocation(program, "view");
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        char name[longestText] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, longestText, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program, name);
        if (type == GL_SAMPLER_2D) {
            // The pages of a texture are bound to units 0, 1, ...
            List<GLint> units;
            // The size is the length of the sampler array: one of 3 gets units 0, 1 and 2, the
            // order in which DeviceTexture::Bind fills them.
            for (GLint unit = 0; unit < size; ++unit) {
                units.Add(unit);
            }
            // glUniform calls act on the program in use, which need not be this one yet.
            glUseProgram(program);
            glUniform1iv(location, size, &*units.begin());
        } else if (location != viewLocation) {
            uniforms.Add({name, location, type});
        }
    }
}

void ShaderProgram::Use(const Rect& view, const Material* material, const ShaderValues& globals) const {
    glUseProgram(program);
    // The centre and a scale to the range from -1 to 1: in a view 16 wide, a point 8 right of the
    // centre gives 8 * 2 / 16 = 1.
    glUniform4f(viewLocation, view.Center().x, view.Center().y, 2 / view.Width(), 2 / view.Height());
    // Each uniform is set at every use, because a program keeps its values and would otherwise
    // show those of the material drawn before.
    for (const Uniform& uniform : uniforms) {
        const ShaderValue global = globals.Get(uniform.name);
        const ShaderValue value = material ? material->values.Get(uniform.name, global) : global;
        SetUniform(uniform.location, uniform.type, value.numbers.data());
    }
}

} // namespace ostrel
