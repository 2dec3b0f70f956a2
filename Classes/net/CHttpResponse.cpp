#include "net/CHttpResponse.h"

CHttpResponse::CHttpResponse(CHttpRequest* request)
    : m_pHttpRequest(request), m_bSucceed(false), m_lResponseCode(-1) {
    if (m_pHttpRequest) m_pHttpRequest->retain();
}

CHttpResponse::~CHttpResponse() {
    if (m_pHttpRequest) m_pHttpRequest->release();
}
