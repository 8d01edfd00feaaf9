/*
 * Carries a call through JNI to a static Java method and turns the returned value into a `Result`.
 * `Invoke` opens a frame for local references, has the lookup, conversion and call done inside it,
 * then clears a pending exception and closes the frame. The steps in between just return early on
 * failure and leave the exception to `Invoke`. Text crosses as byte arrays in both directions.
 */
#include "platform/java/JniBackend.h"

#include <array>
#include <optional>

namespace java {
namespace {

constexpr size_t kMaxArguments = 8;
/// Room for the local references of one call; each text takes a few to convert.
constexpr jint kLocalReferences = 64;

bool ClearException(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

/// Converts through java.lang.String, because JNI's own "UTF" functions speak a dialect of UTF-8
/// that has no four-byte characters. A failure leaves its exception pending.
class Utf8Codec {
public:
    // Class and charset are local references, so a codec is valid only inside the frame of the
    // call that made it.
    static std::optional<Utf8Codec> Find(JNIEnv& env) {
        jclass stringClass = env.FindClass("java/lang/String");
        jstring charset = stringClass ? env.NewStringUTF("UTF-8") : nullptr;
        if (!charset) return std::nullopt;
        return Utf8Codec(env, stringClass, charset);
    }

    jobject ToJava(std::string_view text) const {
        const auto size = static_cast<jsize>(text.size());
        jmethodID construct = m_env.GetMethodID(m_class, "<init>", "([BLjava/lang/String;)V");
        jbyteArray bytes = construct ? m_env.NewByteArray(size) : nullptr;
        if (!bytes) return nullptr;
        m_env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        return m_env.NewObject(m_class, construct, bytes, m_charset);
    }

    std::string FromJava(jobject string) const {
        jmethodID getBytes = m_env.GetMethodID(m_class, "getBytes", "(Ljava/lang/String;)[B");
        if (!getBytes) return {};
        auto* bytes = static_cast<jbyteArray>(m_env.CallObjectMethod(string, getBytes, m_charset));
        // After an exception there is no array to read, so this check must come before the length
        // is asked for.
        if (m_env.ExceptionCheck()) return {};
        std::string text(m_env.GetArrayLength(bytes), '\0');
        m_env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                                 reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

private:
    Utf8Codec(JNIEnv& env, jclass stringClass, jstring charset)
        : m_env(env), m_class(stringClass), m_charset(charset) {}

    JNIEnv& m_env;
    jclass m_class;
    jstring m_charset;
};

// The union member set here must agree with the parameter's type in the signature, because JNI
// does not convert between them.
jvalue ToJava(const Argument& argument, const Utf8Codec& codec) {
    if (const bool* flag = std::get_if<bool>(&argument)) return {.z = *flag};
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = codec.ToJava(std::get<std::string_view>(argument))};
}

/// Stops at the first failure, whose exception it leaves pending.
Result InvokeUnguarded(JNIEnv& env, const Call& call) {
    jclass owner = env.FindClass(call.method.className);
    if (!owner) return {};
    jmethodID method = env.GetStaticMethodID(owner, call.method.name, call.method.signature);
    if (!method) return {};
    const std::optional<Utf8Codec> codec = Utf8Codec::Find(env);
    if (!codec) return {};

    std::array<jvalue, kMaxArguments> values{};
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        values[i] = ToJava(call.arguments[i], *codec);
        // Few JNI functions may be called with an exception pending, so the loop has to end before
        // the next conversion.
        if (env.ExceptionCheck()) return {};
    }

    const std::string_view signature = call.method.signature;
    // The end of the signature picks the JNI function: "(ILjava/lang/String;)I" ends with ")I" and
    // goes to the int call. A method with another return type is not called at all.
    if (signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(owner, method, values.data());
    } else if (signature.ends_with(")Z")) {
        // If the method threw, this value means nothing; `Invoke` sees the exception and empties
        // the result.
        return env.CallStaticBooleanMethodA(owner, method, values.data()) != JNI_FALSE;
    } else if (signature.ends_with(")I")) {
        return env.CallStaticIntMethodA(owner, method, values.data());
    } else if (signature.ends_with(")Ljava/lang/String;")) {
        jobject string = env.CallStaticObjectMethodA(owner, method, values.data());
        // A null String gives an empty result, which differs from a result that holds an empty
        // text.
        if (!env.ExceptionCheck() && string) return codec->FromJava(string);
    }
    return {};
}

}  // namespace

Result JniBackend::Invoke(const Call& call) {
    JNIEnv* env = nullptr;
    if (m_vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};
    // `InvokeUnguarded` writes into an array of `kMaxArguments` values without a check of its own,
    // so a ninth argument must be refused here.
    if (call.arguments.size() > kMaxArguments) return {};
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        // A failed push leaves an exception pending but no frame, so there is nothing to pop.
        ClearException(*env);
        return {};
    }
    Result result = InvokeUnguarded(*env, call);
    if (ClearException(*env)) result = {};
    // Releases the local references made during the call. The result already holds its own C++
    // copy of a text, so it outlives them.
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace java
