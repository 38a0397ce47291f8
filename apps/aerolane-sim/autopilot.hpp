#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "automation/flight_scenario.hpp"

class Host;

// One setup of the player: plane, level, pilots, items at the start of each flight, and what
// the bot may spend.
struct PilotConfig : Loadout {
    bool relay = true;    // press a relay button when offered
    bool relive = false;  // pay 50 diamonds for the relive when offered
    std::string profile;  // a store file to start every flight from (copied)
    std::string label() const;
};

struct FlightResult {
    int index = 0;
    int distance = 0;
    int gold = 0;  // paid, bonuses included
    int boxes = 0;
    double seconds = 0;               // game time from the fight button to the result screen
    std::map<std::string, int> hits;  // cause -> hits taken
    std::string death;                // cause of the final death
    bool timed_out = false;
    std::vector<std::string> broken;  // invariants that failed (with --check)
    // The job (process) that flew it, how many flights that job had flown with it, and the
    // job's resident memory and live heap after it.
    int job = 0, job_flight = 0;
    long long resident_kb = 0, heap_kb = 0;
};

struct AutopilotOptions {
    int flights = 20;
    unsigned seed = 1;
    int jobs = 0;              // 0: all cores
    double max_seconds = 900;  // a flight longer than this (game time) is ended by quitting
    std::string data_dir;
    bool progress = true;
    // Soak checks: after each flight a second one starts from the result screen, and the
    // invariants are checked (balances and stock never negative, at most 5 hit points, at most
    // 15 stars, nothing of a flight outlives the next flight's start, no warning in the log).
    bool check = false;
    // A folder for one replay file of each flight; empty: none are written.
    std::string replays_dir;
    // With check: the jobs' memory is sampled every this many flights of each job.
    int memory_every = 50;
};

// Plays one flight from the main menu through the ready screen's fight button to the result
// screen, as a player would: pointer drags on the steering pad and presses of on-screen buttons.
// With `replay_path`, the flight's replay is written there.
FlightResult flyOnce(const PilotConfig& config, const AutopilotOptions& options, int index,
                     const std::string& replay_path = {});

// One flight of the bot on a host as it stands (a career's next flight), with its own hand.
FlightResult flyIn(Host& host, const FlightScenario& scenario, unsigned seed, double max_seconds);

// A new player's first hours on one store: flight after flight with the bot (which buys
// nothing), one day to each hour of play. With `claim`, after each flight the player claims
// every achievement, mission, bonus and mail gift there is, and flies the day's challenge first
// each day for its reward. Play time is the flights' game time and `between` seconds a flight
// in the menus.
struct CareerOptions {
    int hours = 5;
    bool claim = false;
    int careers = 4;      // each on its own seed
    double between = 20;  // seconds in the menus per flight
};
struct CareerHour {
    int flights = 0;
    long long flight_gold = 0;  // paid by ordinary flights
    long long claim_gold = 0;   // claims and the challenge's reward
    long long claim_diamonds = 0;
};
// The hours of each career, and the whole as JSON text.
std::vector<std::vector<CareerHour>> runCareers(const CareerOptions& career,
                                                const AutopilotOptions& options);
std::string careerJson(const CareerOptions& career,
                       const std::vector<std::vector<CareerHour>>& careers);

// Plays `options.flights` flights of each configuration in parallel processes. The results do
// not depend on the number of jobs: flight i always runs on its own seed.
std::vector<std::vector<FlightResult>> runAutopilot(const std::vector<PilotConfig>& configs,
                                                    const AutopilotOptions& options);

// The summary of one configuration as JSON text, and the HTML report of all of them.
std::string summaryJson(const PilotConfig& config, const std::vector<FlightResult>& flights);
std::string reportHtml(const std::vector<PilotConfig>& configs,
                       const std::vector<std::vector<FlightResult>>& results);
