/*
 * Keeps the OpenGL entry points in one macro list and expands it into a pointer variable for each
 * name inside gfx::gl. Sources in gfx that say "using namespace gl" then reach these pointers by
 * the usual names, ahead of the global prototypes. LoadFunctions must have succeeded with a
 * context current before any of them is called.
 */
#pragma once
// The OpenGL 3.3 entry points the device uses, loaded from the current context.
// Behind the seam: included by platform/gfx sources only.
// Prototypes only give the entry points their types; every call goes through the loaded pointers.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <SDL_opengl_glext.h>

// Takes another macro as X and applies it to each name, so declarations and other per-function
// code can share this list. A new entry needs its trailing backslash unless it is the last.
#define ORVANEL_GL_FUNCTIONS(X) \
    X(glGetString) \
    X(glGetError) \
    X(glGetIntegerv) \
    X(glViewport) \
    X(glScissor) \
    X(glEnable) \
    X(glDisable) \
    X(glClearColor) \
    X(glClearDepth) \
    X(glClearStencil) \
    X(glClear) \
    X(glDepthMask) \
    X(glColorMask) \
    X(glReadPixels) \
    X(glPixelStorei) \
    X(glFinish) \
    X(glGenFramebuffers) \
    X(glDeleteFramebuffers) \
    X(glBindFramebuffer) \
    X(glFramebufferRenderbuffer) \
    X(glFramebufferTexture2D) \
    X(glCheckFramebufferStatus) \
    X(glBlitFramebuffer) \
    X(glGenRenderbuffers) \
    X(glDeleteRenderbuffers) \
    X(glBindRenderbuffer) \
    X(glRenderbufferStorage) \
    X(glFlush) \
    X(glBlendFunc) \
    X(glDepthFunc) \
    X(glCullFace) \
    X(glFrontFace) \
    X(glCreateShader) \
    X(glShaderSource) \
    X(glCompileShader) \
    X(glGetShaderiv) \
    X(glGetShaderInfoLog) \
    X(glDeleteShader) \
    X(glCreateProgram) \
    X(glAttachShader) \
    X(glLinkProgram) \
    X(glGetProgramiv) \
    X(glGetProgramInfoLog) \
    X(glDeleteProgram) \
    X(glUseProgram) \
    X(glGetUniformLocation) \
    X(glUniform1i) \
    X(glGetUniformBlockIndex) \
    X(glUniformBlockBinding) \
    X(glBindBufferBase) \
    X(glUniform1f) \
    X(glUniform3fv) \
    X(glUniform4fv) \
    X(glUniformMatrix3fv) \
    X(glUniformMatrix4fv) \
    X(glGenBuffers) \
    X(glDeleteBuffers) \
    X(glBindBuffer) \
    X(glBufferData) \
    X(glBufferSubData) \
    X(glGenVertexArrays) \
    X(glDeleteVertexArrays) \
    X(glBindVertexArray) \
    X(glEnableVertexAttribArray) \
    X(glDisableVertexAttribArray) \
    X(glVertexAttribPointer) \
    X(glVertexAttrib3f) \
    X(glVertexAttrib4f) \
    X(glDrawArrays) \
    X(glDrawElements) \
    X(glDrawElementsBaseVertex) \
    X(glGenTextures) \
    X(glDeleteTextures) \
    X(glBindTexture) \
    X(glActiveTexture) \
    X(glTexImage2D) \
    X(glTexSubImage2D) \
    X(glTexParameteri) \
    X(glGetTexImage) \
    X(glTexParameteriv) \
    X(glGenerateMipmap) \
    X(glGenSamplers) \
    X(glDeleteSamplers) \
    X(glBindSampler) \
    X(glSamplerParameteri) \
    X(glGenQueries) \
    X(glDeleteQueries) \
    X(glBeginQuery) \
    X(glEndQuery) \
    X(glGetQueryObjectui64v)

namespace gfx::gl {

// For glFinish this gives "extern decltype(&::glFinish) glFinish;", a pointer with the prototype's
// exact signature and calling convention. The leading :: picks the global prototype, not the
// variable of the same name. decltype does not evaluate its operand, so the prototype itself is
// never linked against.
#define ORVANEL_GL_DECLARE(name) extern decltype(&::name) name;
// Being extern, these are declarations only; each pointer needs exactly one definition in a source
// file.
ORVANEL_GL_FUNCTIONS(ORVANEL_GL_DECLARE)
#undef ORVANEL_GL_DECLARE

// Loads every entry point from the current context; false when one is missing.
bool LoadFunctions();

} // namespace gfx::gl
