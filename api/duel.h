// The running duel, as scripts see it. A chain link number 0 means the current link.
#pragma once

#include <any>
#include <optional>

#include "callback.h"
#include "chain_info.h"
#include "module.h"
#include "query.h"

// How free zones are counted.
struct ZoneOptions {
  Player user = PLAYER_NONE;  // who would use the zone; the acting player when not given
  LocationReason reason = LOCATION_REASON_TOFIELD;
  Zones zones = ZONES_ALL;
};

// Which monsters a player is to Tribute, other than for a Tribute Summon.
struct TributeOptions {
  Filter filter = {};
  int min = 1;
  int max = 0;  // 0: as min
  bool from_hand = false;
  GroupCheck check = {};
  Group except = {};
  // For a summon procedure:
  Card summoned = {};       // must have a zone once the Tributes are gone
  Player to = PLAYER_NONE;  // on this field; the player's own when not given
  Zones zones = ZONES_ALL;
  bool opposing = false;  // the opponent's monsters may be Tributed too
  bool cancelable = false;
  StringId prompt = STRING_NONE;  // of the selection; HINTMSG_RELEASE when not given
};

// Which cards are to be Tributed for a Tribute Summon.
struct SummonTributes {
  int min = 1;
  int max = 0;  // 0: as min
  Filter filter = {};
  Player to = PLAYER_NONE;  // the field that gives them and gets the monster, if not the summoner's
  SummonTerms terms = {};
  bool cancelable = false;
};

// One of the choices of Duel::SelectEffect.
struct EffectChoice {
  bool available;
  StringId description;
};

// Ends, with its own life, the assumptions that Card::AssumeProperty makes during it.
class AssumptionScope {
 public:
  AssumptionScope();
  AssumptionScope(const AssumptionScope&) = delete;
  ~AssumptionScope();

 private:
  std::size_t kept_;
};

namespace Duel {

// ---- Scripts and their state
Module* GetMetatable(Passcode code);  // null when the card has no script
void LoadCardScript(Passcode code);
CardType GetCardTypeFromCode(Passcode code);  // as printed; TYPE_NONE for an unknown passcode
// Each type of state has a number, the same in every duel that the program runs, and each duel a
// slot for each number; a slot stays where it is for the whole duel.
std::size_t StateNumber(const std::type_info& type);
std::any& StateSlot(std::size_t number);
// The duel's one T, made on first use. A card declares a struct of its own for its state.
template <class T>
T& State() {
  static const std::size_t number = StateNumber(typeid(T));
  std::any& slot = StateSlot(number);
  return slot.has_value() ? *std::any_cast<T>(&slot) : slot.emplace<T>();
}
bool IsDuelType(DuelFlag flags);
void EnableGlobalFlag(GlobalFlag flag);
bool IsGlobalFlagEnabled(GlobalFlag flag);

// ---- Players' effects and flags
void RegisterEffect(Effect effect, Player player);
Effect GetReasonEffect();  // the effect being applied
Player GetReasonPlayer();
Effect IsPlayerAffectedByEffect(Player player, Code code);  // the first, or an empty one
std::vector<Effect> GetPlayerEffect(Player player, Code code);
Effect RegisterFlagEffect(Player player, Passcode code, ResetFlags reset,
                          const FlagOptions& options = {});
int GetFlagEffect(Player player, Passcode code);
bool HasFlagEffect(Player player, Passcode code, int at_least = 1);
std::optional<int> GetFlagEffectLabel(Player player, Passcode code);
bool SetFlagEffectLabel(Player player, Passcode code, Number label);
void ResetFlagEffect(Player player, Passcode code);

// ---- Finding cards
Group GetMatchingGroup(const Query& query);
int GetMatchingGroupCount(const Query& query);
Card GetFirstMatchingCard(const Query& query);
bool IsExistingMatchingCard(const Query& query, int count = 1);
Group GetFieldGroup(Player player, Location own, Location opposing = LOCATION_NONE);
int GetFieldGroupCount(Player player, Location own, Location opposing = LOCATION_NONE);
Card GetFieldCard(Player player, Location location, int sequence);
// `places` are those in which a card of that name counts; the Field Zone when not given.
bool IsEnvironment(Passcode code, Player player = PLAYER_ALL, Location places = LOCATION_NONE);

// ---- Choices. Bounds clamp to what exists. A choice of cards without a max is of the min, and
// one whose max is below the min, 0 say, is of nothing, as Group::Select says.
void Hint(HintKind kind, Player player, Number value);
void HintSelection(const Group& cards);
void ConfirmCards(Player viewer, const Group& cards);
void GoatConfirm(Player searcher, Location places);
Group SelectMatchingCard(Player chooser, const Query& query, int min = 1,
                         std::optional<int> max = {});
bool SelectYesNo(Player player, StringId question);
bool SelectEffectYesNo(Player player, Card card, StringId question = STRING_NONE);
int SelectOption(Player player, const std::vector<StringId>& options);  // from 0
// From 1, counting the unavailable choices too; 0 when none is available.
int SelectEffect(Player player, const std::vector<EffectChoice>& choices);
Position SelectPosition(Player player, Card card, Position allowed);
bool AskAny(StringId question);
bool AskEveryone(StringId question);

// ---- Declarations and chance
int AnnounceNumber(Player player, const std::vector<int>& numbers);
int AnnounceNumberRange(Player player, int min, int max, const std::vector<int>& except = {});
int AnnounceLevel(Player player, int min = 1, int max = 12, const std::vector<int>& except = {});
Attribute AnnounceAttribute(Player player, int count, Attribute allowed);
Race AnnounceRace(Player player, int count, Race allowed);
Attribute AnnounceAnotherAttribute(const Group& cards, Player player);
Race AnnounceAnotherRace(const Group& cards, Player player);
// A card name that passes the filter (a postfix list of operands and OPCODE_ operators), borne by
// a card of the duel or of the card data; never a token's. With none, a ScriptError.
Passcode AnnounceCard(Player player, const std::vector<std::int64_t>& postfix_filter = {});
// Whether AnnounceCard has a name to offer: the probe of an effect that declares one with a filter.
bool CanAnnounceCard(const std::vector<std::int64_t>& postfix_filter = {});
std::vector<int> TossCoin(Player player, int count);
bool CallCoin(Player player);  // the player calls one toss; true when the call was right
int CountHeads(const std::vector<int>& tosses);
int CountTails(const std::vector<int>& tosses);
std::vector<int> TossDice(Player player, int count, int opponents_count = 0);

// ---- Zones
int GetLocationCount(Player player, Location location, const ZoneOptions& options = {});
// Free Main Monster Zones, as if `leaving` had left the field.
int GetMZoneCount(Player player, const Group& leaving = {}, const ZoneOptions& options = {});
// Zones in which `monster` could arrive from the Extra Deck; without one, those that suit all
// kinds.
int GetLocationCountFromEx(Player player, const Group& leaving = {}, Card monster = {},
                           const ZoneOptions& options = {});
int GetLocationCountFromEx(Player player, const Group& leaving, CardType kinds,
                           const ZoneOptions& options = {});
int GetUsableMZoneCount(Player player);  // for monsters of every origin together
bool CheckLocation(Player player, Location location, int sequence);
bool CheckPendulumZones(Player player);
Zones GetZoneWithLinkedCount(int count, Player player);
// Among the free zones; the Extra Monster Zones only with `extra_zones`. 0 when there is none.
Zones SelectDisableField(Player player, int count, Location own, Location opposing,
                         Zones excluded = 0, bool extra_zones = false);
// Among all zones, occupied or not.
Zones SelectFieldZone(Player player, int count, Location own, Location opposing,
                      Zones excluded = 0);

// ---- Moves. Each returns how many cards it moved, and GetOperatedGroup() gives them. `by` is the
// reason player; when not given it is the acting player, or nobody for a move with REASON_RULE.
Group GetOperatedGroup();
int Destroy(const Group& cards, Reason reason, Location destination = LOCATION_GRAVE);
int Release(const Group& cards, Reason reason, Player by = PLAYER_NONE);
// With POS_NONE each card keeps its face.
int Remove(const Group& cards, Position position, Reason reason, Player by = PLAYER_NONE);
int SendtoGrave(const Group& cards, Reason reason, Player by = PLAYER_NONE);
// `to` is the owner when not given.
int SendtoHand(const Group& cards, Reason reason, Player to = PLAYER_NONE, Player by = PLAYER_NONE);
int SendtoDeck(const Group& cards, DeckSequence place, Reason reason, Player to = PLAYER_NONE,
               Player by = PLAYER_NONE);
int SendtoExtraP(const Group& cards, Reason reason, Player to = PLAYER_NONE);
int DiscardHand(Player player, const Filter& filter, int min, int max, Reason reason,
                const Group& except = {});
bool IsPlayerCanRemove(Player player, Card card = {});
bool IsPlayerCanRelease(Player player, Card card = {});

// ---- The Deck and the hand
int Draw(Player player, int count, Reason reason);
bool IsPlayerCanDraw(Player player, int count = 0);
int DiscardDeck(Player player, int count, Reason reason);
bool IsPlayerCanDiscardDeck(Player player, int count);
bool IsPlayerCanDiscardDeckAsCost(Player player, int count);
Group GetDecktopGroup(Player player, int count);  // the top card first
void ConfirmDecktop(Player player, int count);
// The sorter names the cards from the uppermost down.
void SortDecktop(Player sorter, Player owner, int count);
void SortDeckbottom(Player sorter, Player owner, int count);
void MoveToDeckTop(const Group& cards);
void MoveToDeckBottom(const Group& cards);
void MoveToDeckBottom(int count, Player player);  // from the top
void ShuffleDeck(Player player);
void ShuffleHand(Player player);
void ShuffleExtra(Player player);
void DisableShuffleCheck(bool disable = true);
void SwapDeckAndGrave(Player player);

// ---- Placing cards on the field
struct Placement {
  Player to = PLAYER_NONE;  // the mover's own field when not given
  Location location = LOCATION_SZONE;
  Position position = POS_FACEUP;
  bool enabled = true;  // its effects apply at once
  Zones zones = ZONES_ALL;
};
bool MoveToField(Card card, Player mover, const Placement& placement);
bool ReturnToField(Card card, Position position = POS_NONE, Zones zones = ZONES_ALL);
int SSet(Player player, const Group& cards, Player to = PLAYER_NONE, bool confirm = true);
// To a free zone of the card's own row; in a Deck, to SEQ_DECKTOP or SEQ_DECKBOTTOM.
bool MoveSequence(Card card, int sequence);
bool SwapSequence(Card a, Card b);
void ShuffleSetCard(const Group& cards);

// ---- Positions and control
struct PositionChange {  // what each position becomes; POS_NONE leaves it
  Position faceup_attack = POS_NONE;
  Position facedown_attack = POS_NONE;
  Position faceup_defense = POS_NONE;
  Position facedown_defense = POS_NONE;
  bool no_flip_effect = false;
};
int ChangePosition(const Group& cards, Position position);
int ChangePosition(const Group& cards, const PositionChange& change);
struct ControlOptions {
  Phase until = PHASE_NONE;  // for good when not given
  int count = 1;
  Zones zones = ZONES_ALL;
};
int GetControl(const Group& cards, Player player, const ControlOptions& options = {});
bool SwapControl(const Group& a, const Group& b, const ControlOptions& options = {});

// ---- Equip cards and Xyz materials
struct EquipOptions {
  bool face_up = true;  // false keeps the card's present face
  bool step = false;    // one of several, closed by EquipComplete()
  bool unseen = false;  // without `face_up`: a card from the Deck stays face-down too
};
bool Equip(Player player, Card equip, Card monster, const EquipOptions& options = {});
void EquipComplete();
void Overlay(Card xyz, const Group& cards, bool their_materials_to_grave = false);
Group GetOverlayGroup(Player player, Side sides);
int GetOverlayCount(Player player, Side sides);
bool CheckRemoveOverlayCard(Player player, Side sides, int count, Reason reason);
int RemoveOverlayCard(Player player, Side sides, int min, int max, Reason reason);

// ---- Counters on the field
int GetCounter(Player player, Side sides, CounterKind kind);
// Whether the card could hold them once it is face-up on the field.
bool IsCanAddCounter(Player player, CounterKind kind, int count, Card card);
bool IsCanRemoveCounter(Player player, Side sides, CounterKind kind, int count, Reason reason);
bool RemoveCounter(Player player, Side sides, CounterKind kind, int count, Reason reason);

// ---- Life Points. With `step`, the events wait for RDComplete().
int GetLP(Player player);
void SetLP(Player player, int points);
int Damage(Player player, int amount, Reason reason, bool step = false);
int Recover(Player player, int amount, Reason reason, bool step = false);
void RDComplete();
bool CheckLPCost(Player player, int cost);
void PayLPCost(Player player, int cost);
void Win(Player winner, WinReason reason);

// ---- Special Summons
int SpecialSummon(const Group& cards, Player player, const SummonOptions& options = {});
bool SpecialSummonStep(Card card, Player player, const SummonOptions& options = {});
int SpecialSummonComplete();
// By one of the card's procedures of that kind, whose target and operation find `extra` in their
// call. During a chain, the summon takes place when the chain has ended.
void ProcedureSummon(Player player, Card card, SummonType kind, std::any extra = {});
bool IsPlayerCanSpecialSummon(Player player);
// Asks only about the player's locks, not about the card's own conditions.
bool IsPlayerCanSpecialSummon(Player player, Card card, const SummonOptions& options = {});
bool IsPlayerCanSpecialSummonCount(Player player, int count);
using ::MonsterData;
bool IsPlayerCanSpecialSummonMonster(Player player, const MonsterData& monster,
                                     const SummonOptions& options = {});
Card CreateToken(Player player, Passcode code);
// Stays the same while the Special Summon procedures of the legal moves are being asked and nothing
// has changed: no card moved or was made, no effect was registered, altered or removed, no card's
// status, counts, relations or records were written and no fault was reported. Empty at other
// times, and while the observer wants to hear of every search that found too little. The procedures
// that gather materials share their candidates by it.
struct ListingMark {
  std::uint64_t listing = 0;
  std::uint64_t changes = 0;
  int faults = 0;

  explicit operator bool() const { return listing != 0; }
  bool operator==(const ListingMark&) const = default;
};
ListingMark GetListingMark();

// ---- Normal Summons and Tributes
void Summon(Player player, Card card, const NormalSummonOptions& options = {});
void MSet(Player player, Card card, const NormalSummonOptions& options = {});
void SummonOrSet(Player player, Card card, const NormalSummonOptions& options = {});
bool IsPlayerCanSummon(Player player);
bool IsPlayerCanSummon(Player player, SummonType type, Card card);
bool IsPlayerCanAdditionalSummon(Player player);
bool CheckSummonedCount();
void IncreaseSummonedCount();
bool IsSummonCancelable();
void NegateSummon(const Group& cards);
bool CheckTribute(Card monster, const SummonTributes& tributes);
Group SelectTribute(Player player, Card monster, const SummonTributes& tributes);
Group GetReleaseGroup(Player player, bool from_hand = false);
bool CheckReleaseGroup(Player player, const TributeOptions& options = {});
Group SelectReleaseGroup(Player player, const TributeOptions& options = {});
// The same, from the hand as well as the field.
bool CheckReleaseGroupEx(Player player, TributeOptions options = {});
Group SelectReleaseGroupEx(Player player, TributeOptions options = {});
// Defined by the library.
bool CheckReleaseGroupCost(Player player, const TributeOptions& options = {});
Group SelectReleaseGroupCost(Player player, const TributeOptions& options = {});

// ---- What the players did this turn
int GetActivityCount(Player player, Activity activity);
// Counts the activities that `allowed` rejects. It takes (Card), or for ACTIVITY_CHAIN
// (Effect, Player, int chain_id).
void AddCustomActivityCounter(Passcode code, Activity activity, Callback allowed);
int GetCustomActivityCount(Passcode code, Player player, Activity activity);
bool CheckPhaseActivity();

// ---- Targets and declarations of the current link
bool IsExistingTarget(const Query& query, int count = 1);
Group GetTargetGroup(const Query& query);
int GetTargetCount(const Query& query);
Group SelectTarget(Player chooser, const Query& query, int min = 1, std::optional<int> max = {});
void SetTargetCard(const Group& cards);
void SetTargetPlayer(Player player);
void SetTargetParam(Number param);
void ClearTargetCard();
Card GetFirstTarget();
Group GetTargetCards(Effect effect);  // those still related to it
void SetOperationInfo(Category category, const OperationInfo& info, int link = 0);
void SetPossibleOperationInfo(Category category, const OperationInfo& info, int link = 0);
std::optional<OperationInfo> GetOperationInfo(int link, Category category);
std::optional<OperationInfo> GetPossibleOperationInfo(int link, Category category);
void ClearOperationInfo(int link = 0);

// ---- The chain
int GetCurrentChain();
int GetCompletedLinkCount();  // leaves out a link whose cost or target is running
LinkInfo GetChainInfo(int link = 0);
bool IsChainSolving();
bool IsChainNegatable(int link);
bool IsChainDisablable(int link);
bool NegateActivation(int link);
bool NegateEffect(int link);
void NegateRelatedChain(Card card, ResetFlags reset);
bool CheckChainTarget(int link, Card card);
bool CheckChainUniqueness();
void ChangeTargetCard(int link, const Group& cards);
void ChangeTargetPlayer(int link, Player player);
void ChangeTargetParam(int link, Number param);
void ChangeChainOperation(int link, Callback operation);
// `allowed` takes (Effect response, Player responding, Player limiting).
void SetChainLimit(Callback allowed);
void SetChainLimitTillChainEnd(Callback allowed);
// Starts a chain with the effect and plays it out: at once, or after the chain that is under way.
void Activate(Effect effect);

// ---- Events
struct Event {
  EventCode code = EVENT_NONE;
  Group eg = {};
  Player ep = PLAYER_NONE;
  int ev = 0;
  Effect re = {};
  Reason r = REASON_NONE;
  Player rp = PLAYER_NONE;
  // Set by the engine as the event is raised, and never 0 then: it tells this event from another
  // of the same cards, and travels with it to every call that answers it.
  int id = 0;
};
void RaiseEvent(const Event& event);
void RaiseSingleEvent(Card card, const Event& event);
std::optional<Event> CheckEvent(EventCode code);  // among those that can be answered now
void BreakEffect();
void AdjustInstantly(Card card = {});
void Readjust();

// ---- Turns and phases
Player GetTurnPlayer();
bool IsTurnPlayer(Player player);
int GetTurnCount();
int GetTurnCount(Player player);
Phase GetCurrentPhase();
bool IsPhase(Phase phases);
bool IsStandbyPhase(Player turn_player = PLAYER_NONE);
bool IsMainPhase(Player turn_player = PLAYER_NONE);
bool IsMainPhase2(Player turn_player = PLAYER_NONE);
bool IsBattlePhase(Player turn_player = PLAYER_NONE);
bool IsDamageStep();
bool IsAbleToEnterBP();
int GetDrawCount(Player player);
struct SkipOptions {
  int reset_count = 1;
  bool end_step_too = false;  // a Battle Phase under way ends without its closing step
};
// Until the reset the player skips that phase, and the rest of it if it is under way.
void SkipPhase(Player player, Phase phase, ResetFlags reset);
void SkipPhase(Player player, Phase phase, ResetFlags reset, const SkipOptions& options);

// ---- Battle
Card GetAttacker();
Card GetAttackTarget();
Card GetBattleMonster(Player player);  // the one that this player controls
int GetBattleDamage(Player player);
int GetBattledCount(Player player);
bool IsDamageCalculated();
bool NegateAttack();
void ChainAttack(Card target = {});    // the attacker attacks again once this attack is over
bool ChangeAttackTarget(Card target);  // an empty card makes it a direct attack
void ChangeBattleDamage(Player player, int amount);  // at EVENT_PRE_BATTLE_DAMAGE
// The two battle at once, in place of any attack under way. The loser leaves when the chain ends.
void CalculateDamage(Card attacker, Card target);
void ForceAttack(Card attacker, Card target);     // a whole attack, when the chain has ended
enum class AttackCost { Unpaid, Paid, Refused };  // a refusal calls the attack off
AttackCost IsAttackCostPaid();
void AttackCostPaid(AttackCost state = AttackCost::Paid);

// ---- Retired. Scripts reach these through deprecated_functions.h, which warns.
namespace unwrapped {
// The name that the field has: that of a face-up Field Spell, or one that an effect gives it; or 0.
Passcode GetEnvironment(Player player = PLAYER_ALL);
int GetTributeCount(Card monster);  // what all that could be Tributed for it counts as
}  // namespace unwrapped

}  // namespace Duel
