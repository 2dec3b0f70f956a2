#include "net/CHttpForm.h"

CHttpForm CHttpForm::text(const std::string& name, const std::string& contents) {
    CHttpForm part;
    part.type = kTypeText;
    part.name = name;
    part.value = contents;
    return part;
}

CHttpForm CHttpForm::file(const std::string& name, const std::string& path) {
    CHttpForm part;
    part.type = kTypeFile;
    part.name = name;
    part.value = path;
    return part;
}
