#pragma once
// The store parameters of a check-item comment and its files.
namespace qorsdk {

class CommentParamsMapper {};

}  // namespace qorsdk
