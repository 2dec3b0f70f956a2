#include "net/CHttpRequest.h"

CHttpRequest::CHttpRequest() : m_eType(UNKNOWN), m_pTarget(nullptr), m_pSelector(nullptr) {}

CHttpRequest::~CHttpRequest() {
    if (m_pTarget) m_pTarget->release();
}

void CHttpRequest::setRequestData(const char* data, unsigned int len) {
    if (!data) len = 0;
    m_vRequestData.assign(data, data + len);
}

void CHttpRequest::setResponseCallback(engine::Ref* target, SEL_CHttpResponse selector) {
    if (target) target->retain();
    if (m_pTarget) m_pTarget->release();
    m_pTarget = target;
    m_pSelector = selector;
}
