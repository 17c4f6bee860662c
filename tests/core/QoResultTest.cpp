/*
 * Tests QoResult: its success and failure accessors, copying, equality, hash and text. Two
 * exception types stand for the two ways in which held failures compare, one by identity and one
 * by value. The same pair of checks is run on both, so a change in how QoResult compares failures
 * shows in one half or the other.
 */
#include <string>

#include "qorsdk/core/QoResult.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace qo_result_test {

using namespace qorsdk;

namespace {

// Takes over the base class's comparison unchanged, so two objects with the same message are still
// unequal.
class PlainError : public Throwable {
public:
    using Throwable::Throwable;
};

// A failure type with value equality, like the error records of the public tree.
class CodeError : public Throwable {
public:
    explicit CodeError(int code) : Throwable(std::nullopt), code_(code) {}
    // The cast is made on a pointer because a foreign type then gives null and the answer is
    // false. A cast to a reference would throw, which would end the program in a noexcept method.
    bool equals(const std::exception& other) const noexcept override {
        const auto* o = dynamic_cast<const CodeError*>(&other);
        return o && o->code_ == code_;
    }
    // Built from the code alone, as equals is, so equal errors have equal hashes.
    std::int32_t hashCode() const noexcept override { return code_; }
    std::string toString() const override { return "CodeError(code=" + std::to_string(code_) + ")"; }

private:
    int code_;
};

}  // namespace

TEST(QoResult, SuccessHoldingNone) {
    auto r = QoResult<std::string>::success(std::nullopt);
    EXPECT_TRUE(r.isSuccess());
    EXPECT_FALSE(r.isFailure());
    EXPECT_FALSE(r.getOrNull().has_value());
    EXPECT_EQ(r.exceptionOrNull(), nullptr);
    EXPECT_FALSE(r.getOrDefault(std::string("d")).has_value()) << "a success without value is not replaced";
    bool called = false;
    r.onSuccess([&](const std::optional<std::string>& v) {
        called = true;
        EXPECT_FALSE(v.has_value());
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(r.toString(), "QoResult(value=null)");
    EXPECT_EQ(r.hashCode(), 0);
}

TEST(QoResult, FailureMembers) {
    auto failure = std::make_exception_ptr(PlainError(std::string("nope")));
    auto r = QoResult<int>::failure(failure);
    EXPECT_TRUE(r.isFailure());
    EXPECT_FALSE(r.getOrNull().has_value());
    EXPECT_EQ(r.exceptionOrNull(), failure);
    EXPECT_EQ(r.getOrDefault(5), 5);
    try {
        (void)r.getOrThrow();
        FAIL() << "getOrThrow must raise";
    } catch (const PlainError&) {
        // An exception_ptr compares by the object it points to, so a copy with the same message
        // would not pass.
        EXPECT_EQ(std::current_exception(), failure) << "the held failure itself";
    }
    int successCalls = 0, failureCalls = 0;
    // Bound by reference so that the address check below can tell whether the chain hands back r
    // itself or a copy.
    const auto& same = r.onSuccess([&](auto&&) { ++successCalls; }).onFailure([&](auto&&) { ++failureCalls; });
    EXPECT_EQ(&same, &r);
    EXPECT_EQ(successCalls, 0);
    EXPECT_EQ(failureCalls, 1);
    EXPECT_EQ(r.toString(), "QoResult(value=Failure(exception=qo_result_test.PlainError: nope))");
}

TEST(QoResult, CopyOfAFailureWithAValueIsASuccess) {
    auto r = QoResult<int>::failure(std::make_exception_ptr(PlainError()));
    auto c = r.copy(3);
    EXPECT_TRUE(c.isSuccess());
    EXPECT_EQ(c.getOrNull(), 3);
    EXPECT_TRUE(r.isFailure()) << "copy leaves the receiver unchanged";
}

TEST(QoResult, EqualityHashAndTextForm) {
    EXPECT_EQ(QoResult<int>::success(1), QoResult<int>::success(1));
    EXPECT_NE(QoResult<int>::success(1), QoResult<int>::success(2));
    EXPECT_EQ(QoResult<int>::success(std::nullopt), QoResult<int>::success(std::nullopt));
    // The characters are 97 and 98, so the hash is 97 * 31 + 98 = 3105.
    EXPECT_EQ(QoResult<std::string>::success(std::string("ab")).hashCode(), 97 * 31 + 98);
    EXPECT_EQ(QoResult<std::string>::success(std::string("ab")).toString(), "QoResult(value=ab)");

    // Failures without value equality compare by identity.
    auto a = std::make_exception_ptr(PlainError(std::string("x")));
    auto b = std::make_exception_ptr(PlainError(std::string("x")));
    EXPECT_EQ(QoResult<int>::failure(a), QoResult<int>::failure(a));
    EXPECT_NE(QoResult<int>::failure(a), QoResult<int>::failure(b));

    // Failures with value equality compare by value.
    auto c1 = std::make_exception_ptr(CodeError(7));
    auto c2 = std::make_exception_ptr(CodeError(7));
    EXPECT_EQ(QoResult<int>::failure(c1), QoResult<int>::failure(c2));
    // A failure takes the hash of the exception it holds, here the code itself.
    EXPECT_EQ(QoResult<int>::failure(c1).hashCode(), 7);
    EXPECT_NE(QoResult<int>::failure(c1), QoResult<int>::failure(std::make_exception_ptr(CodeError(8))));
    EXPECT_EQ(QoResult<int>::failure(c1).toString(), "QoResult(value=Failure(exception=CodeError(code=7)))");
    // The number 7 held as a value and a failure with code 7 must stay apart.
    EXPECT_NE(QoResult<int>::failure(c1), QoResult<int>::success(7));
}

}  // namespace qo_result_test
