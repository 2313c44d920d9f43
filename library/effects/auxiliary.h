// Ready-made filters, conditions and values, and the small services that scripts share.
#pragma once

#include "script_api.h"

namespace aux {

// The id of a card's n-th description.
constexpr StringId Stringid(Passcode code, int n) {
  return static_cast<StringId>(static_cast<std::int64_t>(code) << 8 | n);
}
// The client's own n-th text.
constexpr StringId SystemString(int n) { return static_cast<StringId>(n); }
StringId GetCoinEffectHintString(int coin);
std::vector<StringId> GetAttributeStrings(Attribute attributes);

// ---- Filters and combinations
Filter FaceupFilter(Filter filter);
// Also refuses a card under EFFECT_NECRO_VALLEY while the current link can be negated: the link
// being made, as its cost and target run, or the one resolving. Outside a chain it takes the card.
Filter NecroValleyFilter(Filter filter = {});
bool ArrivedThisTurn(Card c);  // in the place where it is now
// A filter as the target of a field effect.
Callback TargetBoolFunction(Filter filter);
// The same for a card that passes the filter and holds the effect's card among its lasting card
// targets.
Callback HoldsHandlerAsTarget(Filter filter);
// Of conditions, targets or values of any shape.
Callback AND(Callback first, Callback second);
Callback OR(Callback first, Callback second);
Callback NOT(Callback test);
inline constexpr bool TRUE = true;
inline constexpr bool FALSE = false;
std::vector<std::uint64_t> BitSplit(std::uint64_t bits);  // ascending

// ---- Conditions
bool StatChangeDamageStepCondition();
bool bdcon(const Call& call);    // this card destroyed a monster by battle
bool bdocon(const Call& call);   // an opponent's monster
bool bdgcon(const Call& call);   // and sent it to the Graveyard
bool bdogcon(const Call& call);  // an opponent's, and sent it to the Graveyard
bool dogcon(const Call& call);   // the opponent destroyed this card, which you controlled
bool exccon(const Call& call);   // not in the turn in which this card was sent to the Graveyard
bool damcon1(const Call& call);  // the answered link would inflict damage on you
// This card is in the Graveyard, and a battle sent it there.
bool SentToGraveByBattle(const Call& call);
// Gives the card flag effect 1 while the answered link is on the chain.
void chainreg(const Call& call);

// ---- Values
bool imval1(Effect e, Card attacker);                      // any attacker that is not immune
bool imval2(Effect e, Card attacker);                      // the opponent's, when not immune
bool tgoval(Effect e, Effect targeting, Player player);    // the opponent's effects
bool indoval(Effect e, Effect destroying, Player player);  // the opponent's effects
// Of EFFECT_CHANGE_BATTLE_DAMAGE: an amount, HALF_DAMAGE or DOUBLE_DAMAGE for one player's damage.
Callback ChangeBattleDamage(Side player, int value);
// Of EFFECT_SPSUMMON_CONDITION: only by that kind of summon.
bool fuslimit(Effect e, Effect summoning, Player player, SummonType type);
bool ritlimit(Effect e, Effect summoning, Player player, SummonType type);
bool synlimit(Effect e, Effect summoning, Player player, SummonType type);
bool penlimit(Effect e, Effect summoning, Player player, SummonType type);
bool lnklimit(Effect e, Effect summoning, Player player, SummonType type);

// ---- The event value of a toss
constexpr int GetCoinCountFromEv(int ev) { return ev & 0xffff; }
constexpr int GetDiceCountSelfFromEv(int ev) { return ev & 0xffff; }
constexpr int GetDiceCountOppoFromEv(int ev) { return ev >> 16; }

// ---- State of a module
// Runs `setup` only for the first card of the passcode.
void GlobalCheck(Passcode id, const std::function<void()>& setup);
// Runs `reset` at the end of every turn.
void AddValuesReset(std::function<void()> reset);

// ---- Services
// Registers a MonstersEffect that updates ATK, then one for DEF. Each amount is a number or a
// function (Effect, Card).
void AddStatChange(Card c, Location range, Side players, Filter covered, Callback attack,
                   Callback defense);
// The same for the monster that the card is equipped to: an EquipEffect for ATK, then for DEF.
void AddEquipStatChange(Card c, Callback attack, Callback defense);

struct ClientHint {
  Side players = Side::You;
  EffectFlag property = EFFECT_FLAG_NONE;
  ResetFlags reset = RESET_PHASE | PHASE_END;
  int reset_count = 1;
};
// Shows the players a rule that another effect imposes.
Effect RegisterClientHint(Card source, Player player, StringId text, const ClientHint& hint = {});

struct Alternative {
  Filter possible = {};  // able to go to the Graveyard, when neither this nor the action is given
  std::function<void(Card)> action = {};  // sending it there, when not given
  StringId description = STRING_NONE;
};
// The player adds the cards to the hand, or takes the alternative. True when they went to the hand.
bool ToHandOrElse(const Group& cards, Player player, const Alternative& alternative = {});

}  // namespace aux

namespace Auxiliary = aux;
