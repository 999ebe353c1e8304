/*
 * Plays the game as a queue of small steps, where a step looks at the last state file and the
 * widgets on screen and answers with script lines. Next runs steps until one has lines to give,
 * hands those lines to the driver followed by another soak-step, and is called again once they
 * have run. When the queue is empty PlanDay fills it with a new day. An action is therefore spread
 * over several steps, because the effect of its lines can be seen only in a later step. The steps
 * share the path of the last snapshot and the flags used_ and chose_, which tell a later step how
 * an earlier one went.
 */
#include "tests/soak/soak_player.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "app/script_driver.h"
#include "app/script_targets.h"
#include "game/player/player_interact.h"
#include "game/ui/circle_menu.h"
#include "platform/core/engine.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/ui_pointer.h"
#include "platform/widgets/selectable.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/ui_query.h"

namespace {
// Points into the unique_ptr held by Install, which owns the player. The command's callback goes
// through this pointer, so it reaches whichever player was installed last.
SoakPlayer* g_player = nullptr;

bool Shown(const std::string& nameOrPath) {
    std::string problem;
    // The reason for a failed lookup is dropped: a widget that cannot be found counts as not
    // shown.
    GameObject* go = ScriptTargets::FindWidget(nameOrPath, problem);
    return go && UIQuery::IsShown(go);
}

bool Pressable(const std::string& nameOrPath) {
    std::string problem;
    GameObject* go = ScriptTargets::FindWidget(nameOrPath, problem);
    return go && UIQuery::CanPress(go);
}

// A field the pointer would edit: pressable, and what a press at its centre lands on.
bool Editable(const std::string& nameOrPath) {
    std::string problem;
    GameObject* field = ScriptTargets::FindWidget(nameOrPath, problem);
    if (!field || !UIQuery::CanPress(field)) return false;
    // This moves the real pointer and leaves it on the field. The layout is worked out for the
    // same screen size as the move, so the centre and the pointer share one set of coordinates.
    const glm::vec2 screen = RawInput::screenSize();
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* entry = RectLayout::Find(layout, field);
    if (!entry) return false;
    UIPointer::Move(entry->rect.center(), screen);
    const Selectable* under = UIPointer::hovered();
    // Another selectable lying over the field would be the hovered one, and the field then counts
    // as locked.
    return under && under->gameObject() == field;
}

bool Present(const std::string& name) { return ScriptTargets::FindObject(name) != nullptr; }

// The view points at `target` (or at something of it) and could use it: not at a car's door or
// another thing in the way.
bool PointsAt(const std::string& target) {
    GameObject* player = ScriptTargets::Player();
    const PlayerInteract* hands = player ? player->GetComponent<PlayerInteract>() : nullptr;
    // What the hands would trigger may be nothing, or something that is not a Component; the cast
    // gives null for both.
    const Component* used = hands ? dynamic_cast<const Component*>(hands->triggerInteract()) : nullptr;
    if (!used) return false;
    const GameObject* wanted = ScriptTargets::FindObject(target);
    if (!wanted) return true;  // a point of the layout: whatever stands there
    // The used component may sit on a child of the wanted object, or on a parent of it, so both
    // chains are climbed. Two siblings under one parent do not match.
    for (const Transform* t = &used->gameObject()->transform(); t; t = t->parent())
        if (t->gameObject() == wanted) return true;
    for (const Transform* t = &wanted->transform(); t; t = t->parent())
        if (t->gameObject() == used->gameObject()) return true;
    return false;
}

bool OpenCircleMenu() {
    for (CircleMenu* menu : FindObjectsOfType<CircleMenu>())
        if (menu->isActiveAndEnabled()) return true;
    return false;
}

// A field that is null or text counts as `otherwise`, so the callers can add and compare amounts
// without testing their type first.
double Number(const nlohmann::json& v, double otherwise = 0) { return v.is_number() ? v.get<double>() : otherwise; }

// An owned car as it must come back from a save: the same record, whatever it did since.
std::string CarKey(const nlohmann::json& car) {
    // Sale price, expenses and state are left out because they may change while the car stays the
    // same one. A model "Sedan" with price 5000 gives "Sedan bought for 5000".
    std::ostringstream key;
    key << car.value("model", std::string("?")) << " bought for " << Number(car["price"], -1);
    return key.str();
}

// A multiset, so that two equal cars count as two and the order of the list does not matter.
// Anything but an array gives an empty set.
std::multiset<std::string> CarKeys(const nlohmann::json& cars) {
    std::multiset<std::string> keys;
    if (cars.is_array())
        for (const auto& c : cars) keys.insert(CarKey(c));
    return keys;
}

// A panel closed with the keys a player has: Escape until the game is back (at most a few).
const char* kBackToGame = "key escape tap\nframes 2\n";
}  // namespace

void SoakPlayer::Install(const Options& options) {
    static std::unique_ptr<SoakPlayer> player;
    // The constructor is private, so make_unique could not call it; a member function can use new.
    player.reset(new SoakPlayer(options));
    g_player = player.get();
    ScriptDriver::RegisterCommand(
        "soak-step", "soak-step", "let the seeded soak player choose what comes next",
        [](const ScriptDriver::Command& c) {
            return c.args.empty() ? std::string() : std::string("'soak-step' takes no arguments");
        },
        [](ScriptDriver& d, const ScriptDriver::Command&) { return g_player->Next(d); });
}

// The closing soak-step starts the loop; from then on Next adds one after the lines of each step
// that has lines.
std::string SoakPlayer::StartScript() {
    return "wait-for shown NextInfo 20\n"
           "click NextInfo\n"
           "click loadGameBttn\n"
           "wait-for log START GAME! 20\n"
           "wait 2\n"
           "soak-step\n";
}

// Before Install there is no player, and the shared empty list is returned instead.
const std::vector<std::string>& SoakPlayer::Journal() {
    static const std::vector<std::string> none;
    return g_player ? g_player->journal_ : none;
}

SoakPlayer::SoakPlayer(const Options& options) : options_(options), random_(options.seed) {}

// The draw lies between 0 and 1, so Chance(0.8) holds about four times in five.
bool SoakPlayer::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

// Gives 0 to n - 1, both included; n must be at least 1. The standard leaves the method of its
// distributions to the library, so one seed may play differently when built with another standard
// library.
int SoakPlayer::Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

void SoakPlayer::Note(const std::string& what) {
    // The day comes from the last snapshot, not from day_. Call Note before WriteState within a
    // step: WriteState already points at a file that the driver has yet to write, and the day
    // would read "?".
    const nlohmann::json s = ReadState();
    const std::string day = s.is_object() && s["day"].is_number() ? s["day"].dump() : "?";
    journal_.push_back("day " + day + ": " + what);
    Log::Info("Soak: " + what);
}

// The check must wait until the walk and the look before it have run, so it is queued and the text
// returned here is empty; callers append it to their walking lines. `then` is a function for the
// same reason: a WriteState called at once would make lastStateFile_ name a file that is never
// written if the target is out of reach.
std::string SoakPlayer::ThenUse(const std::string& target, std::function<std::string()> then) {
    used_ = false;
    Queue([this, target, then] {
        if (!PointsAt(target)) {
            Note("cannot reach " + target + " from where he stands");
            return std::string();
        }
        used_ = true;
        return "interact\n" + then();
    });
    return "";
}

std::string SoakPlayer::WriteState(const std::string& name) {
    // The path changes as soon as the line is built, before the driver runs it, so a step must
    // read its state first and ask for the new one after. The running number keeps names apart: a
    // third snapshot called "office" goes to 3_office.json.
    lastStateFile_ = (options_.stateFolder / (std::to_string(++stateFiles_) + "_" + name + ".json")).string();
    return "state " + lastStateFile_ + "\n";
}

// Without a file the result is null, and text that does not parse gives a discarded value instead
// of an exception. Neither is an object, which is what Note tests for.
nlohmann::json SoakPlayer::ReadState() const {
    const std::optional<std::string> text = Files::ReadAll(lastStateFile_);
    if (!text) return nlohmann::json();
    return nlohmann::json::parse(*text, nullptr, false);
}

std::string SoakPlayer::Next(ScriptDriver& driver) {
    while (failure_.empty() && !done_) {
        if (steps_.empty()) PlanDay();
        if (steps_.empty()) break;
        // The step is moved out before it runs, so its captures stay alive while it changes the
        // queue.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        // What the step queues comes right after it, in the order queued.
        std::deque<Step> later;
        // With A, B, C waiting, A is taken out and B, C are set aside. If A queues X and Y, the
        // queue becomes X, Y, B, C.
        later.swap(steps_);
        std::string lines = step();
        for (Step& s : later) steps_.push_back(std::move(s));
        // A step that sets failure_ ends the run here, and any lines it returned are dropped.
        if (!failure_.empty()) break;
        // A step without lines passes straight on to the next one, with no frame in between, so
        // that one sees the same screen and the same snapshot unless the step named a new one.
        if (lines.empty()) continue;
        const std::string problem = driver.InsertNext(lines + "soak-step\n");
        return problem.empty() ? "" : "the soak player wrote a bad line: " + problem;
    }
    if (!failure_.empty()) return failure_;
    return driver.InsertNext("quit\n");
}

// A day: a few random things, then the night in bed; every few days a save and a continue.
void SoakPlayer::PlanDay() {
    // Leaves the queue empty, by which Next knows that the run is over and sends quit.
    if (day_ >= options_.days) {
        done_ = true;
        return;
    }
    Queue([this] { return WriteState("morning"); });
    // One to three actions a day. Two of the eight cases buy a car, so buying is twice as likely
    // as any other action.
    const int actions = 1 + Pick(3);
    for (int i = 0; i < actions; ++i) {
        switch (Pick(8)) {
        case 0:
        case 1: BuyFromSeller(); break;
        case 2: PutOnSale(); break;
        case 3: OpenOffice(); break;
        case 4: SellToCustomer(); break;
        case 5: TakeLoan(); break;
        case 6: PayTaxes(); break;
        case 7: RefuelOrRepair(); break;
        }
    }
    Sleep();
    // With saveEveryDays at 3, the days planned with day_ at 2, 5 and 8 end in a save.
    if ((day_ + 1) % options_.saveEveryDays == 0) SaveAndContinue();
    // Counted when the plan is made, before its steps run, so the money check of the first night
    // reports day 1.
    ++day_;
}

void SoakPlayer::BuyFromSeller() {
    Queue([this] {
        // If there is no seller, ThenUse is not reached, and a true left by an earlier action
        // would send the next step on to a panel that was not opened.
        used_ = false;
        if (!Present("CarBuyingArea")) return std::string();
        Note("talks to the nearest seller");
        return "walk-to CarBuyingArea\nlook-at CarBuyingArea\n" +
               ThenUse("CarBuyingArea", [this] { return "wait 1.5\n" + WriteState("seller"); });
    });
    Queue([this] {
        if (!used_) return std::string();
        if (Shown("CarBuyPanel")) return std::string("wait-for shown mainPanel 15\n");
        Note("the seller does not talk");
        return Recover();
    });
    // The step before may have ended in Recover, so the panel is tested again.
    Queue([this] {
        if (!Shown("CarBuyPanel")) return std::string();
        if (Pressable("buyButton") && Chance(0.8)) {
            Note("buys the car at the asking price and asks for a tow to the lot");
            // From its own radial menu (the first tow slot; a locked slot only closes it).
            RadialMenu(1);
            // RadialMenu has queued its two steps by now, but they run after these lines: the
            // purchase, then the menu, then the last step below, which closes the panel if it is
            // still there.
            return std::string("click buyButton\nwait 6\n") + WriteState("bought");
        }
        Note(Pressable("buyButton") ? "leaves the seller" : "leaves the seller: the car costs too much");
        return std::string(kBackToGame);
    });
    Queue([this] { return Shown("CarBuyPanel") ? std::string(kBackToGame) : std::string(); });
}

void SoakPlayer::PutOnSale() {
    Queue([this] {
        const nlohmann::json s = ReadState();
        int slot = -1, index = 0;
        double price = 0;
        for (const auto& car : s["cars"]) {
            // Takes the first car that stands idle and has no sale price; a null price counts as
            // 0.
            if (Number(car["salePrice"]) <= 0 && car.value("state", std::string()) == "CarIdleState") {
                slot = index;
                // Asks 1.2 to 1.5 times the purchase price, plus the expenses. A car bought for
                // 10,000 with 500 of expenses and a draw of 2 is posted for 10,000 * 1.4 + 500 =
                // 14,500.
                price = std::round(Number(car["price"]) * (1.2 + 0.1 * Pick(4)) + Number(car["expenses"]));
                break;
            }
            ++index;
        }
        if (slot < 0) return std::string();
        Note("puts an owned car on sale on the tablet for " + std::to_string(static_cast<long long>(price)));
        // The site's slot of that car is found on the page itself (the next step).
        Queue([this, price] {
            std::string button;
            for (int i = 0; i < 16 && button.empty(); ++i) {
                const std::string path =
                    "TabletCanvas/TabletMainPanel/CarSaleSite/carSlot" + std::to_string(i) + "/sellButton";
                const std::string state =
                    UIQuery::TextOf("TabletCanvas/TabletMainPanel/CarSaleSite/carSlot" + std::to_string(i) + "/carState");
                if (Pressable(path) && state.find("Not on sale") != std::string::npos) button = path;
            }
            if (button.empty()) {
                Note("finds no car to post on the site");
                return std::string(kBackToGame) + "wait 0.5\n" + kBackToGame + "wait 1\n";
            }
            // The fields can be tested only after the click returned below has run, hence one more
            // nested step.
            Queue([this, price] {
                if (!Editable("postNameField")) {
                    Note("cannot write the post: its fields are locked");
                    return std::string(kBackToGame) + "wait 0.5\n" + kBackToGame + "wait 1\n" + WriteState("not_posted");
                }
                return "click postNameField\ntype Soak car\nkey enter tap\n"
                       "click postSellPriceField\nkey backspace tap\nkey backspace tap\nkey backspace tap\n"
                       "key backspace tap\nkey backspace tap\nkey backspace tap\nkey backspace tap\nkey backspace tap\n"
                       "type " + std::to_string(static_cast<long long>(price)) + "\nkey enter tap\nclick addPostButton\n"
                       "frames 2\n" + kBackToGame + "wait 0.5\n" + kBackToGame + "wait 1\n" + WriteState("posted");
            });
            return "click " + button + "\nframes 2\n";
        });
        // These lines open the sale page before the step queued above looks for the car on it.
        return std::string("key tab tap\nchoose 1\nwait-for shown HomePage 2\nclick carSaleSiteButton\n");
    });
}

void SoakPlayer::OpenOffice() {
    Queue([this] {
        const nlohmann::json s = ReadState();
        // Judged by the last snapshot. After the door is used a new one is written, so later steps
        // see the office as it is then.
        if (s["office"].is_object() && s["office"].value("open", false)) return std::string();
        Note("opens the office");
        return "walk-to OfficeDoor\nlook-at OfficeDoor\n" +
               ThenUse("OfficeDoor", [this] { return "frames 2\n" + WriteState("office"); });
    });
}

// Waits in the lot for a customer at a car (a while at most), then talks and takes the offer.
void SoakPlayer::SellToCustomer() {
    OpenOffice();
    Queue([this] {
        const nlohmann::json s = ReadState();
        bool onSale = false;
        for (const auto& car : s["cars"]) onSale = onSale || Number(car["salePrice"]) > 0;
        if (!onSale) return std::string();
        Note("waits in the lot for a customer");
        // Queued here, and not by SellToCustomer itself, so that the waiting happens only with a
        // car on sale. Its first poll reads the "waiting" snapshot.
        Queue([this] { return AwaitCustomer(0); });
        return std::string("walk-to parking_3\n") + WriteState("waiting");
    });
}

std::string SoakPlayer::AwaitCustomer(int polls) {
    const nlohmann::json s = ReadState();
    double offer = 0;
    // Takes the highest offer among the customers in state 2.
    for (const auto& c : s["customers"])
        if (c.value("state", 0) == 2) offer = std::max(offer, Number(c["offer"]));
    if (offer <= 0) {
        // Polls 0 to 7 each wait 10 and look again, so the eighth wait is the last and poll 8
        // gives up.
        if (polls >= 8) {
            Note("no customer came");
            return std::string();
        }
        Queue([this, polls] { return AwaitCustomer(polls + 1); });
        return std::string("wait 10\n") + WriteState("waiting");
    }
    // Rounded down, so the price named is not above the offer: 7,350.80 becomes 7,350.
    const long long price = static_cast<long long>(std::floor(offer));
    Note("sells to a customer for " + std::to_string(price));
    // Built before the next Queue, because ThenUse queues a step too: using the customer must come
    // ahead of the sale. Called in the return statement, it would land behind both steps below.
    const std::string walk = "wait 3\nwalk-to Customer\nlook-at Customer\n" +
                             ThenUse("Customer", [] { return std::string("wait-for shown Click_Sell 20\n"); });
    Queue([this, price] {
        if (!Shown("Click_Sell")) return Recover();
        // With the trading skill the player names the customer's top price; without it, the
        // customer's own offer is taken.
        if (Pressable("openBargainButton"))
            return "click openBargainButton\nclick tradeField\ntype " + std::to_string(price) +
                   "\nclick offerButton\nwait 8\n" + WriteState("sold");
        return std::string("click Click_Sell\nwait 8\n") + WriteState("sold");
    });
    Queue([this] { return Shown("CarSellPanel") ? std::string(kBackToGame) : std::string(); });
    return walk;
}

void SoakPlayer::TakeLoan() {
    Queue([this] {
        // Cleared for the case of a running loan, where ThenUse is not called and the closing step
        // must do nothing.
        used_ = false;
        const nlohmann::json s = ReadState();
        if (Number(s["bank"]["remaining"]) > 0) return std::string();
        Note("asks the bank for a loan of 5,000");
        return "walk-to Computer\nlook-at Computer\n" + ThenUse("Computer", [] {
            return std::string("click OpenBankPage\nwait-for shown requestPanel 5\n"
            "click amountField\ntype 5000\nkey enter tap\nclick RequestLoan\nwait-for shown waitPanelOKBttn 5\n"
            "click waitPanelOKBttn\nframes 2\n");
        });
    });
    Queue([this] {
        if (!used_) return std::string();
        return std::string(kBackToGame) + kBackToGame + "frames 2\n" + WriteState("loan");
    });
}

void SoakPlayer::PayTaxes() {
    Queue([this] {
        const nlohmann::json s = ReadState();
        const nlohmann::json& t = s["taxes"];
        const double due = Number(t["car"]) + Number(t["office"]) + Number(t["bank"]) + Number(t["employee"]);
        // Pays everything or nothing: with 200 due and 150 in cash the tablet stays shut.
        if (due <= 0 || Number(s["cash"]) < due) return std::string();
        Note("pays " + std::to_string(static_cast<long long>(due)) + " of taxes on the tablet");
        return std::string("key tab tap\nchoose 1\nwait-for shown HomePage 2\nclick taxSiteButton\n");
    });
    Queue([this] {
        // Neither button is shown if the step before decided not to open the tablet.
        if (!Shown("taxSiteButton") && !Shown("payAllTaxButton")) return std::string();
        std::string lines = Pressable("payAllTaxButton") ? "click payAllTaxButton\nframes 2\n" : "";
        return lines + kBackToGame + "wait 0.5\n" + kBackToGame + "wait 1\n" + WriteState("taxes");
    });
}

// Opens the radial menu of the nearest owned car and picks `slot`. Looking at a car may point
// at one of its doors instead, and then the player sits in it: he gets out again.
void SoakPlayer::RadialMenu(int slot) {
    Queue([this] {
        // Both flags are cleared first, so that without a car to use the callers do not act on an
        // older menu.
        chose_ = used_ = false;
        if (!Present("CarRightClickTrigger")) return std::string();
        // The walk ends at the car's side, where a door may be in the view's way: then he leaves it.
        return "walk-to CarRightClickTrigger\nlook-at CarRightClickTrigger\n" +
               ThenUse("CarRightClickTrigger", [this] { return "wait 1.5\n" + WriteState("menu"); });
    });
    Queue([this, slot] {
        if (!used_) return std::string();
        if (OpenCircleMenu()) {
            chose_ = true;
            return "choose " + std::to_string(slot) + "\nframes 2\n" + WriteState("chosen");
        }
        return Recover();
    });
}

// Back to walking after something other than what was meant opened: a car the player got into
// (looking at a car may point at a door) or a panel.
std::string SoakPlayer::Recover() {
    // Works from the last snapshot, so the lines before it should have written one, as the ThenUse
    // callbacks for the seller, the menu and the repair bay do.
    const nlohmann::json s = ReadState();
    bool sitting = s["player"].is_object() && s["player"].value("driving", false);
    for (const auto& car : s["cars"]) sitting = sitting || car.value("state", std::string()) == "CarInCarState";
    if (sitting) {
        Note("sits in the car instead and gets out");
        return std::string("key f tap\nwait 2.5\n");
    }
    // A sitting player has already been dealt with above; here the escape key is pressed unless
    // the snapshot names "Game" as the panel.
    return s["panel"] == "Game" ? std::string() : std::string(kBackToGame);
}

// The nearest owned car's tank filled from its radial menu, or the car sent to a repair bay and
// repaired there.
void SoakPlayer::RefuelOrRepair() {
    // Drawn while the day is planned, since it decides which steps are queued.
    const bool repair = Chance(0.5);
    // The note is a step of its own, so that it enters the journal when the action starts and not
    // when the day is planned.
    Queue([this, repair] {
        Note(repair ? "sends the nearest owned car to a repair bay" : "fills the nearest owned car's tank");
        return std::string();
    });
    RadialMenu(repair ? 4 : 6);
    if (!repair) return;
    Queue([this] {
        // chose_ tells that a slot was picked, not that the car arrived, so the bay is still
        // checked by the steps that follow.
        if (!chose_ || !Present("AreaInteracter")) return std::string();
        return "walk-to repairBay1\nlook-at AreaInteracter\n" +
               ThenUse("AreaInteracter", [this] { return "frames 2\n" + WriteState("master"); });
    });
    Queue([this] {
        // A bay without the car shows a notice instead of the panel.
        if (!used_) return std::string();
        if (!Pressable("repairButton")) return Recover();
        Note("pays for the repair");
        return std::string("click repairButton\nwait 60\n") + WriteState("repairing");
    });
}

void SoakPlayer::Sleep() {
    // Whatever is still open is closed first, as a player would before walking to bed.
    Queue([this] { return WriteState("evening"); });
    // Separate from the step above, because Recover reads the snapshot which that step's line
    // writes.
    Queue([this] { return Recover(); });
    Queue([this] {
        Note("sleeps");
        return std::string(
                   "walk-to containerBedExit\nlook-at Bed\ninteract\nwait-for shown nextDayBttn 12\n"
                   "click nextDayBttn\nwait 8.5\n") +
               WriteState("woke");
    });
    Queue([this] {
        const nlohmann::json s = ReadState();
        const nlohmann::json& cash = s["cash"];
        // An amount of exactly 0 passes; a value that is no number, NaN, an infinity or a debt
        // ends the run.
        if (!cash.is_number() || !std::isfinite(cash.get<double>()) || cash.get<double>() < 0)
            failure_ = "soak: money is " + cash.dump() + " after day " + std::to_string(day_) + " (" +
                       lastStateFile_ + ")";
        return std::string();
    });
}

void SoakPlayer::SaveAndContinue() {
    Queue([this] { return WriteState("before_save"); });
    Queue([this] {
        // Read from the snapshot taken just before the save and kept in a member, since the
        // comparison runs in a later step, after the "continued" snapshot has replaced it as the
        // last one.
        carsBeforeSave_ = ReadState()["cars"];
        Note("saves and continues");
        return std::string("save\nwait 3\nload-scene 1\nwait 2\nclick NextInfo\nclick loadGameBttn\n"
                           "wait-for object TuningArea 20\nwait 3\n") +
               WriteState("continued");
    });
    Queue([this] {
        const nlohmann::json after = ReadState()["cars"];
        // Compared in both directions: a car too many fails the run just as a missing one does.
        if (CarKeys(after) != CarKeys(carsBeforeSave_))
            failure_ = "soak: the owned cars changed over a save and a continue: before " + carsBeforeSave_.dump() +
                       "\nafter " + after.dump();
        return std::string();
    });
}
