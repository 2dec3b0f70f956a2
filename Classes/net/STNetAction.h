#pragma once
// STNetAction: one action of the web service: its id (the network manager knows each id's path)
// and its form body, a text of name=value pairs joined by '&' whose values are URL-encoded.

#include <string>

struct STNetAction {
    // The action id; -1 = no action.
    int id = -1;
    // The form body.
    std::string params;
};
