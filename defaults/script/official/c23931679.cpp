// While CARD_UMI is on the field, each player can control only 1 face-up non-WATER monster: any
// others they control are sent to the Graveyard, neither player can Normal or Flip Summon a
// non-WATER monster while controlling one, non-WATER monsters Special Summoned to the field of a
// player who controls one are Special Summoned face-down, and neither player can activate an
// effect of a non-WATER monster that changes its own battle position as a cost while controlling a
// face-up non-WATER monster. Once per turn: you can add 1 CARD_UMI, or 1 Kairyu-Shin or Sea Stealth
// Spell/Trap, from your Deck to your hand.
#include "card_script.h"

namespace c23931679 {

constexpr Passcode id = 23931679;

static bool umi_on_field(Effect = {}) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(aux::FaceupFilter([](Card c) {
           return c.IsCode(CARD_UMI);
         }))) ||
         Duel::IsEnvironment(CARD_UMI);
}

static bool is_non_water(Card c) {
  return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsAttributeExcept(ATTRIBUTE_WATER);
}

static Group non_water_of(Player p) {
  return Duel::GetMatchingGroup(Own(p, LOCATION_MZONE).Where(is_non_water));
}

// Which of the side's non-WATER monsters must go, choosing and recording the one it keeps.
static Group to_send(Card c, Player p, Passcode flag) {
  Group monsters = non_water_of(p);
  std::optional<int> kept = c.GetFlagEffectLabel(flag);
  // The mark is of one monster's stay: once that one is gone, the side keeps one anew.
  if (kept && !monsters.IsExists([id = *kept](Card m) { return m.GetFieldID() == id; })) {
    c.ResetFlagEffect(flag);
    kept.reset();
  }
  if (monsters.empty()) return Group();
  if (kept) {
    if (monsters.size() == 1) return Group();
    return monsters.Filter([id = *kept](Card m) { return m.GetFieldID() != id; });
  }
  Card keep = monsters.GetFirst();
  if (monsters.size() > 1) {
    Duel::Hint(HINT_SELECTMSG, p, aux::Stringid(id, 1));
    keep = monsters.Select(p).GetFirst();
    Duel::HintSelection(keep);
  }
  c.RegisterFlagEffect(flag, RESET_EVENT | RESETS_STANDARD_DISABLE, {.label = keep.GetFieldID()});
  return monsters.RemoveCard(keep);
}

static void adjustop(const Call& call) {
  Card c = call.Handler();
  if (!umi_on_field()) {
    c.ResetFlagEffect(id);
    c.ResetFlagEffect(id + 1);
    return;
  }
  Phase phase = Duel::GetCurrentPhase();
  if ((phase == PHASE_DAMAGE && !Duel::IsDamageCalculated()) || phase == PHASE_DAMAGE_CAL) return;
  Player controller = c.GetControler();
  Group own = to_send(c, controller, id);
  Group theirs = to_send(c, controller.Opponent(), id + 1);
  int sent = 0;
  if (!own.empty()) sent += Duel::SendtoGrave(own, REASON_RULE, controller);
  if (!theirs.empty()) sent += Duel::SendtoGrave(theirs, REASON_RULE, controller.Opponent());
  if (sent > 0) Duel::Readjust();
}

// The player who would receive the monster already controls a face-up non-WATER monster.
static bool barred(Effect, Card c, Player player, SummonType, Position, Player to) {
  Player receiver = to != PLAYER_NONE ? to : player;
  return c.IsAttributeExcept(ATTRIBUTE_WATER) && !non_water_of(receiver).empty();
}

static bool actlimit(Effect, Effect re, Player player) {
  return re.HasSelfChangePositionCost() && re.GetHandler().IsAttributeExcept(ATTRIBUTE_WATER) &&
         !non_water_of(player).empty();
}

static bool searched(Card c) {
  return c.IsCode(CARD_UMI) || (c.IsSpellTrap() && c.IsSetCard({SET_KAIRYU_SHIN, SET_SEA_STEALTH}));
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_ADJUST)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetOperation(adjustop)
      .Register();

  Effect lock = PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SUMMON, Side::Both)
                    .SetCondition(umi_on_field)
                    .SetTarget(barred)
                    .Register();
  lock.Clone().SetCode(EFFECT_CANNOT_FLIP_SUMMON).Register();
  lock.Clone().SetCode(EFFECT_FORCE_SPSUMMON_POSITION).SetValue(POS_FACEDOWN).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetCondition(umi_on_field)
      .SetValue(actlimit)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_UMI},
          .listed_series = {SET_KAIRYU_SHIN, SET_SEA_STEALTH}};
}

}  // namespace c23931679
