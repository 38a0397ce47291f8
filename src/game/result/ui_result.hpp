#pragma once

#include <functional>
#include <string>

#include "game/core/screen.hpp"
#include "game/records/records.hpp"

class AudioSource;
class Node;
class ResultMoment;

// The result screen: distance, gold paid, best distance, boxes and the box opening.
class UI_Result : public ScreenController {
  public:
    Node* img_plane = nullptr;
    Node* txt_distance = nullptr;
    Node* txt_gold = nullptr;
    Node* txt_best = nullptr;
    Node* txt_double = nullptr;
    Node* txt_box = nullptr;
    Node* efx_box = nullptr;
    Node* extraction_box = nullptr;  // carries the box-opening animator
    Node* img_new_best = nullptr;    // the banner of a record beaten
    Node* btn_watch = nullptr;       // watch the flight again, where the front end can
    // Plays the flight just ended again; set by a front end that keeps its flights.
    static inline std::function<void()> watch_again;
    AudioSource* as_new_best = nullptr;
    ResultMoment* moment = nullptr;  // the results arriving

    void init() override;
    void EventHandler(const std::string& type);
    // The box panel's souls are taken: the watch button may show.
    void boxesTaken();
    void btnResult(int index);
    void btnWatch();

  private:
    void celebrate(const NewBests& beaten, bool first_flight);
};
