/*
 * Calls static Java methods from C++ by turning a textual JNI signature into a list of one-letter
 * kinds that drives both the argument conversion and the choice of the Call...MethodA function.
 * callStatic checks the signature against the arguments before it touches the VM, then takes the
 * thread's environment, looks up class and method, fills a jvalue array and makes the call. A Java
 * exception raised on the way is cleared and becomes a false return. The caller's result is
 * written only once the call has succeeded.
 */
#include "host/jni/JniHost.h"

#include "engine/base/Log.h"

namespace host {

namespace {

// The argument kinds of a signature, one letter each (L for String), and the return kind.
bool parseSignature(const std::string& signature, std::string& params, char& returns) {
    // Reads "(Ljava/lang/String;I)V" as params "LI" and returns 'V'. Kinds outside String,
    // boolean, int and long, arrays and other classes included, make the signature unusable.
    if (signature.empty() || signature[0] != '(') return false;
    size_t i = 1;
    params.clear();
    while (i < signature.size() && signature[i] != ')') {
        char c = signature[i];
        if (c == 'L') {
            size_t end = signature.find(';', i);
            // The compared length includes the semicolon, so only the complete String descriptor
            // matches, not a class whose name merely begins the same way.
            if (end == std::string::npos || signature.compare(i, end - i + 1, "Ljava/lang/String;") != 0)
                return false;
            params += 'L';
            i = end + 1;
        } else if (c == 'Z' || c == 'I' || c == 'J') {
            params += c;
            ++i;
        } else {
            return false;
        }
    }
    // Catches two cases at once: the loop ran off the end without finding ')', or nothing follows
    // it. For "(I)" i is 2 and the size 3, so there is no return kind to read.
    if (i + 1 >= signature.size()) return false;
    std::string ret = signature.substr(i + 1);
    if (ret == "V" || ret == "Z" || ret == "I" || ret == "J") {
        returns = ret[0];
    } else if (ret == "Ljava/lang/String;") {
        returns = 'L';
    } else {
        return false;
    }
    return true;
}

// Integer arguments are widened (an int tag to a Java long keeps its sign).
bool toInt64(const Value& value, int64_t& out) {
    // A bool or a string is refused rather than converted; only the two integer alternatives pass.
    if (auto v = std::get_if<int32_t>(&value)) {
        out = *v;
    } else if (auto w = std::get_if<int64_t>(&value)) {
        out = *w;
    } else {
        return false;
    }
    return true;
}

// Deletes the local references made for one call.
class LocalRefs {
  public:
    // Local references normally live until a native method returns to Java. A thread attached from
    // C++ has no such return, so without this they would pile up while it stays attached. Being a
    // destructor's work, the release also covers the early returns of callStatic.
    explicit LocalRefs(JNIEnv* env) : env_(env) {}
    ~LocalRefs() {
        for (jobject ref : refs_) env_->DeleteLocalRef(ref);
    }
    template <class T>
    T keep(T ref) {
        if (ref) refs_.push_back(ref);
        return ref;
    }

  private:
    JNIEnv* env_;
    std::vector<jobject> refs_;
};

// Tells whether an exception was pending and leaves none behind. Most JNI functions may not be
// called while one is pending, so each failure path goes through here before returning.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

// A JNIEnv belongs to one thread, so it is asked for on each call and not stored beside the VM
// pointer.
JNIEnv* JniHost::getEnv() const {
    JNIEnv* env = nullptr;
    jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (status == JNI_EDETACHED) {
        if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    } else if (status != JNI_OK) {
        return nullptr;
    }
    return env;
}

std::string JniHost::toString(JNIEnv* env, jstring text) {
    if (!text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // A null here means the VM could not provide the characters and has an OutOfMemoryError
    // pending.
    if (!chars) {
        clearException(env);
        return "";
    }
    // The text is copied before the release, after which chars must not be read.
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

bool JniHost::callStatic(const std::string& classPath, const std::string& method,
                         const std::string& signature, const std::vector<Value>& args, Value& result) {
    std::string params;
    char returns = 0;
    // The count must match because the loop below indexes params by argument, and the VM reads as
    // many jvalues as the signature names.
    if (!parseSignature(signature, params, returns) || params.size() != args.size()) {
        eng::log("host: %s.%s does not fit %s", classPath.c_str(), method.c_str(), signature.c_str());
        return false;
    }
    JNIEnv* env = getEnv();
    if (!env) return false;
    LocalRefs refs(env);

    // FindClass wants the slash form of the name, such as "java/lang/String".
    jclass cls = refs.keep(env->FindClass(classPath.c_str()));
    if (!cls) {
        clearException(env);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id) {
        clearException(env);
        return false;
    }

    // jvalue is a union without a tag: the VM picks the member to read from the signature, so each
    // case has to fill the member of its own kind.
    std::vector<jvalue> jargs(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        int64_t number = 0;
        switch (params[i]) {
            case 'L': {
                const std::string* text = std::get_if<std::string>(&args[i]);
                if (!text) return false;
                jargs[i].l = refs.keep(env->NewStringUTF(text->c_str()));
                if (!jargs[i].l) {
                    clearException(env);
                    return false;
                }
                break;
            }
            case 'Z': {
                const bool* flag = std::get_if<bool>(&args[i]);
                if (!flag) return false;
                jargs[i].z = *flag ? JNI_TRUE : JNI_FALSE;
                break;
            }
            case 'I':
                if (!toInt64(args[i], number)) return false;
                jargs[i].i = static_cast<jint>(number);
                break;
            case 'J':
                if (!toInt64(args[i], number)) return false;
                jargs[i].j = static_cast<jlong>(number);
                break;
        }
    }

    const jvalue* argv = jargs.data();
    // Kept apart from result so that a throwing method leaves the caller's value as it was. For a
    // void method it stays a default-constructed Value, which is what result then receives.
    Value out;
    switch (returns) {
        case 'V':
            env->CallStaticVoidMethodA(cls, id, argv);
            break;
        case 'Z':
            out = env->CallStaticBooleanMethodA(cls, id, argv) == JNI_TRUE;
            break;
        case 'I':
            out = static_cast<int32_t>(env->CallStaticIntMethodA(cls, id, argv));
            break;
        case 'J':
            out = static_cast<int64_t>(env->CallStaticLongMethodA(cls, id, argv));
            break;
        case 'L': {
            jstring text = refs.keep(static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, argv)));
            // toString calls further JNI functions, which is not allowed with an exception
            // pending. The exception is left in place here for the common check after the switch.
            if (!env->ExceptionCheck()) out = toString(env, text);
            break;
        }
    }
    if (clearException(env)) {
        eng::log("host: %s.%s threw", classPath.c_str(), method.c_str());
        return false;
    }
    result = std::move(out);
    return true;
}

}  // namespace host
