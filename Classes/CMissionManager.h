#pragma once
// CMissionManager: the daily sign-in and the rate prompt.
//
// Sign-in: once per calendar day of the web service's date (never the device's), the player gets the
// coins of the sign-in table's row for the current streak step (rows 1..6 of "res/mission_signup.csv";
// the streak stops growing at the sixth step). Whole dates are compared: the day after the last claim
// continues the streak, the same day (or an earlier one) gives nothing, a later day restarts it.
// A claim saves the sign-up date and streak, credits and saves the coins, sends the analytics event
// and posts "sns_daily_change"; `m_bShowDailyDialog` then tells the screens to show the dialog.
//
// The date is asked once per run through CHttpClient ("services/serverdate.action"); a transport
// failure or a reply that is not a valid date lets a later call ask again, a reply with a nonzero
// errcode does not, and after one good answer no further request is made.
//
// Rate prompt: at every 20th level once, until the player has answered it.
//
// Created on first use and kept for the life of the process. Main thread only (the request runs on
// a worker of CHttpClient, its answer comes back on the main thread).

#include <ctime>
#include <string>
#include <vector>

#include "CMission.h"

class CHttpClient;
class CHttpResponse;

class CMissionManager {
  public:
    // The request states of `m_iRequestState`.
    enum RequestState { REQUEST_IDLE = 0, REQUEST_IN_FLIGHT = 1, REQUEST_DONE = 2 };
    // The streak index stops here: the sixth step's row is credited from then on.
    static constexpr int kMaxSignupID = 5;
    // Rows of the sign-in table after its header.
    static constexpr int kMissionRows = 7;
    // The rate prompt comes at the multiples of this level.
    static constexpr int kRateLevelStep = 20;

    // The one manager, created on first use: loads the sign-in state and the sign-in table.
    static CMissionManager* getInstance();
    // Drops the manager so that the next getInstance loads afresh (for tests and hosts only).
    static void DestroyInstance();

    // Reads the sign-up date, the streak and the rate switch from the user settings.
    void onLoadData();
    // Writes the streak and the sign-up date.
    void onSaveData();
    // Asks the web service for its date; logs and does nothing while a request is made or done.
    void ActionDailyRequest();
    // The answer to the date request.
    void onCHttpRequestCompleted(CHttpClient* client, CHttpResponse* response);
    // Decides by today's fields whether today's reward is due, and grants it.
    void Init();

    // Whether the rate prompt is to be shown at `level` (once at each 20th level while allowed).
    bool getIsRateShow(int level);
    // The player answered the rate prompt: no prompt comes again.
    void onShowRate();

    // Days in `month` (1..12) of `year`; 0 for a month out of range.
    static int getMonthLastDay(int year, int month);
    // Whether `year` is a leap year of the Gregorian calendar.
    static bool leap(int year);

    // Operations that no flow of the game calls.
    // The reward's name ("Gold", "Box1", ...) by kind, with the amount when above 1; "" for an
    // unknown kind.
    std::string getSignupName(int kind, int amount) const;
    std::string getSignupName(const CMission& mission) const;
    // Local hour minus universal hour, brought into -12..12 (logged with both times).
    int getTimeZone() const;
    // "%d-%d-%d %d:%d:%d" read into a broken-down time as written (full year, month 1..12); the
    // fields not read stay 0.
    static std::tm convert_string_to_tm(const std::string& text);

    // Today's date and time (full year, month 1..12): the device's at first, the server's once it
    // has answered.
    int m_iYear = 0;
    int m_iMonth = 0;
    int m_iDay = 0;
    int m_iHour = 0;
    int m_iMinute = 0;
    int m_iSecond = 0;
    // A reward was credited in this run and its dialog has not been shown yet (the screen that shows
    // it clears this).
    bool m_bShowDailyDialog = false;
    // The date of the last claim; day 0 = never claimed.
    int m_iSignupDay = 0;
    int m_iSignupMonth = 0;
    int m_iSignupYear = 0;
    // The streak: the index of the next reward row (0..5); after a claim 1..5.
    int m_iSignupID = 0;
    // The rows 1..7 of the sign-in table.
    std::vector<CMission> m_vMissions;
    // REQUEST_IDLE, REQUEST_IN_FLIGHT or REQUEST_DONE.
    int m_iRequestState = REQUEST_IDLE;
    // The rate prompt may still be shown.
    bool m_bShowRate = true;

  private:
    CMissionManager();
    // Reads the sign-in table into `m_vMissions` (seven rows, 0 where the table has nothing).
    void loadMissions();
    // Credits the row of the current streak for today and tells the screens.
    void grantToday();
    // Sets today's fields from a server date "year-month-day hour:minute:second"; false (nothing
    // changed) when it does not parse or a field is out of range.
    bool setTodayFromServerDate(const std::string& text);
    // Reads "%d-%d-%d %d:%d:%d" from `text` into `fields` as sscanf would (numbers that do not fit
    // an int stop the reading); the number of fields read.
    static int readDateTime(const std::string& text, int (&fields)[6]);
};
