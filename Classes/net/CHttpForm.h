#pragma once
// CHttpForm: one part of a multipart form post: a text field, or a local file sent as a picture.
// A plain copyable value.

#include <string>

struct CHttpForm {
    // Type of a text part (any type other than kTypeFile is sent as text).
    static const int kTypeText = 4;
    // Type of a file part: `value` is the local path of the file to send.
    static const int kTypeFile = 10;

    // A text part `name` = `contents`.
    static CHttpForm text(const std::string& name, const std::string& contents);
    // A file part `name` with the file at `path`.
    static CHttpForm file(const std::string& name, const std::string& path);

    // Whether the part sends a file.
    bool isFile() const { return type == kTypeFile; }

    int type = kTypeText;
    std::string name;
    std::string value;
};
