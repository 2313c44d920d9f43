// Golden Land and Eldlixir Continuous Trap. Once per turn by name, for 800 Life Points: Special
// Summon this card as a Normal Monster (Zombie, LIGHT, Level 10, 1500/2800), then, if you control
// the Golden Lord, you can return a monster on the field to the hand; or Set one of your face-up
// banished Golden Land or Eldlixir cards.
#include "families/eldlich.h"

namespace c22669793 {

// A Continuous Trap whose quick effect offers two options: summon the Trap itself as a monster, or
// Set a banished card. The target step offers whichever options are possible and stores the choice
// in the effect's label, which the operation reads to pick its branch. Both branches look at the
// game again at resolution, since it may have changed in the meantime.
constexpr Passcode id = 22669793;
// Matches the position, counted from 1, of the summon in the list given to SelectEffect, so it
// must stay first there.
constexpr int kSummon = 1;
constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_NORMAL,
                                       .given = TYPE_NORMAL | TYPE_TRAP,
                                       .attack = 1500,
                                       .defense = 2800,
                                       .level = 10,
                                       .race = RACE_ZOMBIE,
                                       .attribute = ATTRIBUTE_LIGHT};

static bool can_summon(Player tp) {
  trap_monsters::Form land = kForm, lixir = kForm;
  land.setcode = SET_GOLDEN_LAND;
  lixir.setcode = SET_ELDLIXIR;
  // The form is tried under each of its two series, so a restriction that bars either one stops
  // the summon.
  return trap_monsters::CanSummon(tp, land) && trap_monsters::Permitted(tp, lixir);
}

static Query banished(Player tp) {
  return Own(tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && (eldlich::IsGoldenLand(c) || eldlich::IsEldlixir(c)) && c.IsSSetable();
  });
}

static bool target(const Call& call) {
  bool summon = can_summon(call.tp);
  bool set = Duel::IsExistingMatchingCard(banished(call.tp));
  if (call.IsProbe()) return summon || set;
  int option =
      Duel::SelectEffect(call.tp, {{summon, aux::Stringid(id, 1)}, {set, aux::Stringid(id, 2)}});
  call.e.SetLabel(option);
  if (option == kSummon) {
    // The category depends on the choice, so it is set here and not at registration.
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
    // Declared as possible only, because the return depends on the Golden Lord and on the player's
    // consent.
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND,
                                   {.count = 1, .player = PLAYER_EITHER, .param = LOCATION_MZONE});
    return true;
  }
  call.e.SetCategory(CATEGORY_SET);
  return step::FindOrDeclare(call, CATEGORY_SET, banished(call.tp), PLAYER_0);
}

static void summon(const Call& call) {
  // Nothing happens if this card has left or the summon has become impossible since activation.
  if (!step::RelatedSelf(call) || !can_summon(call.tp)) return;
  if (!trap_monsters::Summon(call, kForm)) return;
  // Gathered after the summon, so the monster this card has just become can be returned too.
  Query returnable = Both(LOCATION_MZONE).Where(&Card::IsAbleToHand);
  if (!eldlich::ControlsGoldenLord(call.tp) || !Duel::IsExistingMatchingCard(returnable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable);
  if (!monster) return;
  Duel::HintSelection(monster);
  // Keeps the return from counting as simultaneous with the summon.
  Duel::BreakEffect();
  Duel::SendtoHand(monster, REASON_EFFECT);
}

static void operation(const Call& call) {
  if (call.e.GetLabel() == kSummon) {
    summon(call);
    return;
  }
  // This branch does not ask whether the Trap is still on the field, so the Set goes ahead without
  // it.
  Card card = step::SelectOne(call.tp, HINTMSG_SET, banished(call.tp));
  if (card) Duel::SSet(call.tp, card);
}

static void initial_effect(Card c) {
  // Lets the Trap be activated with no effect of its own; the quick effect below then works from
  // the Spell & Trap Zone.
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::PayLP(800))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_GOLDEN_LORD},
          .listed_series = {SET_GOLDEN_LAND, SET_ELDLIXIR}};
}

}  // namespace c22669793
