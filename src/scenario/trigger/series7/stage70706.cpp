// Alliance 1 has four areas to lose, and only the first loss counts (triggers 1 to 4). It decides where
// groups 1 and 2 go, and which of groups 3 to 6 falls into confusion. Whichever it is, it also sets group 1's
// alert radius to 2 and then raises country 3's morale, which overrides the confusion of its own units.

#include <scenario/trigger/stage.h>

namespace scenario::stage70706 {

using T = trigger;
using G = gamedefine;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST_ALLIANCE, 732, 1, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::AREA_LOST_ALLIANCE, 744, 1, 0);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::AREA_LOST_ALLIANCE, 2321, 1, 0);
    tid[4] = T::create("trigger_handle_4");
    T::add_event(tid[4], T::event::AREA_LOST_ALLIANCE, 2333, 1, 0);
    tid[5] = T::create("trigger_handle_5");
    T::add_event(tid[5], T::event::ROUND_BEGIN, 1);
}

// Alliance 1 loses area 732. Either this or trigger 2, 3 or 4.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 732);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 1, 2);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 412);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 3, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
}

// Alliance 1 loses area 744. Either this or trigger 1, 3 or 4.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 744);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 1, 2);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 428);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 4, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
}

// Alliance 1 loses area 2321. Either this or trigger 1, 2 or 4.
void trigger_handle_3() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 2321);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 4, 0);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 1, 2);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2638);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 5, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
}

// Alliance 1 loses area 2333. Either this or trigger 1, 2 or 3.
void trigger_handle_4() {
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 2, 2333);
    T::exec_action(T::action::TRIGGER, 1, 0);
    T::exec_action(T::action::TRIGGER, 2, 0);
    T::exec_action(T::action::TRIGGER, 3, 0);
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 1, 2);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 2494);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::GROUP, 6, G::moral::DROPED_CONFUSION);
    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, G::moral::INCREASED);
}

// Round 1 begins.
void trigger_handle_5() {
    T::exec_action(T::action::DIALOGUE, 7070601);
}

extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3,
                                         trigger_handle_4, trigger_handle_5>;

}  // namespace scenario::stage70706
