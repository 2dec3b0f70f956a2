#pragma once
// Observer: what hears the events of the Facebook plug-in (login answered, "/me" answered, friends
// answered, logout done, ...), relayed by CSubject. Main thread only.

class Observer {
  public:
    // Facebook event `event` happened; `error` is 0 normally and -1 when the plug-in or a request failed.
    virtual void OnNotify(int event, int error) = 0;

  protected:
    Observer() = default;
    ~Observer() = default;
};
