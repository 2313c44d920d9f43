// When your opponent activates a monster effect, a Normal Spell or a Normal Trap: Special Summon 3
// Spells or Traps with different names from your Deck as face-down Level 8 DARK Spellcaster
// Normal Monsters with 0 ATK and DEF that bear this card's name, change 1 monster you control that
// mentions the Light and Darkness Ritual to face-down Defense Position, and shuffle the four. That
// effect becomes "destroy 1 face-down monster your opponent controls".
#include "families/chaos.h"

namespace c2372506 {

// Answers an opposing activation by hiding one of the player's monsters among three disguised
// Spells or Traps, then rewriting what that activation does. The probe in targeting and the start
// of resolution share the same space check, since the board can change between them. Resolution
// makes all its choices before altering any card, then disguises, summons, sets and shuffles, and
// last swaps the operation of the answered chain link, which runs later when that link resolves.
constexpr Passcode id = 2372506;
constexpr SummonOptions kFacedown = {.ignore_conditions = true, .position = POS_FACEDOWN_DEFENSE};
constexpr Duel::MonsterData kDisguise = {.code = id,
                                         .type = TYPE_MONSTER | TYPE_NORMAL,
                                         .level = 8,
                                         .race = RACE_SPELLCASTER,
                                         .attribute = ATTRIBUTE_DARK};
// Names moves to other places but not being turned face-up or face-down, so the disguise outlasts
// a flip and ends once the card goes elsewhere.
constexpr ResetFlags kDisguiseReset = RESET_EVENT | RESET_TOGRAVE | RESET_REMOVE |
                                      RESET_TEMP_REMOVE | RESET_TOHAND | RESET_TODECK |
                                      RESET_OVERLAY;

static bool condition(const Call& call) {
  return call.rp == call.Opponent() &&
         (call.re.IsMonsterEffect() ||
          (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.GetHandler().IsNormalSpellTrap()));
}

static Group spells_and_traps(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK).Where(&Card::IsSpellTrap));
}

static Query settable(Player tp) {
  return Own(tp, LOCATION_MMZONE).Where([](Card c) {
    return c.ListsCode(CARD_LIGHT_AND_DARKNESS_RITUAL) && c.IsCanTurnSet();
  });
}

// The three cards arrive together, so an effect that stops a player from summoning several
// monsters at once rules this out, as do two free zones; three are enough.
static bool blocked(Player tp) {
  return Duel::IsPlayerAffectedByEffect(tp, CARD_BLUEEYES_SPIRIT) ||
         Duel::GetLocationCount(tp, LOCATION_MZONE) < 3;
}

static bool target(const Call& call) {
  if (!call.IsProbe()) return true;
  return aux::CanSelectGroup(spells_and_traps(call.tp), {.min = 3, .check = aux::dncheck}) &&
         !blocked(call.tp) &&
         Duel::IsPlayerCanSpecialSummonMonster(call.tp, kDisguise, kFacedown) &&
         Duel::IsExistingMatchingCard(settable(call.tp));
}

static void disguise(Card card) {
  auto give = [card](Code code, Callback value) {
    Effect change = SingleEffect(card, code)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                        .SetValue(value)
                        .SetReset(kDisguiseReset);
    card.RegisterEffect(change, /*forced=*/true);
  };
  give(EFFECT_CHANGE_TYPE, TYPE_NORMAL | TYPE_MONSTER);
  give(EFFECT_CHANGE_RACE, RACE_SPELLCASTER);
  give(EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_DARK);
  give(EFFECT_CHANGE_LEVEL, 8);
  give(EFFECT_SET_BASE_ATTACK, 0);
  give(EFFECT_SET_BASE_DEFENSE, 0);
  give(EFFECT_CHANGE_CODE, id);
}

static void repop(const Call& call) {
  // Runs as the answered link's operation, so call.tp is the player who activated that link, and
  // the face-down monsters it can pick include the ones just shuffled.
  Card monster = step::SelectOne(call.tp, HINTMSG_DESTROY,
                                 Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFacedown));
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::Destroy(monster, REASON_EFFECT);
}

static void activate(const Call& call) {
  if (blocked(call.tp)) return;
  Group picked =
      aux::SelectUnselectGroup(call.tp, spells_and_traps(call.tp),
                               {.min = 3, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (picked.size() != 3) return;
  Card hidden = step::SelectOne(call.tp, HINTMSG_POSCHANGE, settable(call.tp));
  // Last exit before anything changes: leaving here keeps the picked cards ordinary Spells and
  // Traps in the Deck.
  if (!hidden || hidden.IsImmuneToEffect(call.e)) return;
  Duel::HintSelection(hidden);
  // Must precede the summon, which needs these cards to count as monsters already.
  for (Card card : picked) disguise(card);
  Duel::SpecialSummon(picked, call.tp, kFacedown);
  Duel::ConfirmCards(call.Opponent(), picked);
  if (hidden.IsHasEffect(EFFECT_LIGHT_OF_INTERVENTION)) {
    Duel::ChangePosition(hidden, POS_FACEUP_DEFENSE);
  } else {
    Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE);
    // Cuts the ties to effects that had already singled this monster out, so they cannot follow it
    // through the shuffle.
    hidden.ClearEffectRelation();
  }
  Group shuffled = picked.Clone();
  shuffled.AddCard(hidden);
  Duel::ShuffleSetCard(shuffled);
  Duel::BreakEffect();
  // The old targets are dropped because the replacement operation picks its own monster while
  // resolving.
  Duel::ChangeTargetCard(call.ev, Group());
  Duel::ChangeChainOperation(call.ev, repop);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_POSITION | CATEGORY_SET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL, id}};
}

}  // namespace c2372506
