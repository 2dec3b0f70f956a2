#pragma once
// CAdEntity: one pop-up promotion of another game as the web service describes it, with the
// local file of its picture. A plain value: copying copies every field.

#include <string>

struct CAdEntity {
    // Kept for the service's records; nothing reads it.
    int m_iKind = 0;
    // The promotion id ("agid"); a promotion exists only when it is above 0.
    int m_iAgid = -1;
    // "url" of the reply.
    std::string m_sUrl;
    // "gif" of the reply: the address of the picture.
    std::string m_sGif;
    // "icon" of the reply.
    std::string m_sIcon;
    // "agname" of the reply: the promoted game's name.
    std::string m_sAgname;
    // "p" of the reply: what the Java side opens when the picture is tapped.
    std::string m_sP;
    // Full path of the local picture file; empty until a usable reply named one.
    std::string m_sPath;
};
