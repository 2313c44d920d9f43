#pragma once

#include <any>
#include <optional>
#include <typeinfo>
#include <utility>

#include "basics.h"
#include "card_properties.h"

struct Action;
struct RunickEffect;

// The code of a count limit: none, a passcode, or `{passcode, slot}` for a card's further counts.
// The plain passcode shares its count with no slot, not even slot 0.
struct CountCode {
  static constexpr int kNoSlot = -1;

  Passcode code = 0;
  int slot = kNoSlot;

  constexpr CountCode() = default;
  constexpr CountCode(Passcode code, int slot = kNoSlot) : code(code), slot(slot) {}
  friend constexpr bool operator==(CountCode, CountCode) = default;
};

// A handle to an effect record, valid for the whole duel even after the effect is reset.
// Setters return the effect, so that they chain.
class Effect {
 public:
  Effect() = default;
  explicit Effect(engine::EffectState* state) : state_(state) {}

  explicit operator bool() const { return state_ != nullptr; }
  friend bool operator==(Effect, Effect) = default;

  // The record itself, which only an engine can look into.
  engine::EffectState* operator->() const {
    if (!state_) ThrowScriptError("an empty Effect was used");
    return state_;
  }

  // ---- Life cycle
  static Effect CreateEffect(Card owner);
  static Effect GlobalEffect();  // has no owner card
  Effect Clone() const;          // an unregistered copy
  Effect Register() const;       // on its owner
  Effect RegisterOn(Card card) const;
  Effect RegisterFor(Player player) const;
  // Register(), and then a clone under each of the codes. Defined by the library.
  Effect RegisterWithClones(std::initializer_list<Code> codes) const;
  void Reset() const;
  bool IsDeleted() const;

  // ---- Setters
  Effect SetDescription(StringId description) const;
  Effect SetType(EffectType type) const;
  Effect SetCode(Code code) const;
  Effect SetCategory(Category category) const;
  Effect AddCategory(Category category) const;
  // Replaces the flags. Dropping one that Does gave is a ScriptError: RemoveProperty says so.
  Effect SetProperty(EffectFlag flags, EffectFlag2 flags2 = EFFECT_FLAG2_NONE) const;
  Effect AddProperty(EffectFlag flags, EffectFlag2 flags2 = EFFECT_FLAG2_NONE) const;
  Effect RemoveProperty(EffectFlag flags) const;
  Effect SetRange(Location range) const;
  Effect WhileIn(Location range) const;  // a single effect's range, with EFFECT_FLAG_SINGLE_RANGE
  Effect SetTargetRange(Location own, Location opposing) const;
  Effect SetTargetRange(Side players) const;
  Effect SetTargetRange(Position position, Side field) const;  // with EFFECT_FLAG_SPSUM_PARAM
  Effect SetAbsoluteRange(Player player, Location own, Location opposing) const;
  Effect SetAbsoluteRange(Player player, Side players) const;
  Effect SetCountLimit(int count, CountCode code = {},
                       CountKind kind = EFFECT_COUNT_CODE_NONE) const;
  Effect SetHintTiming(Timing own_turn, Timing opponents_turn) const;
  Effect SetHintTiming(Timing either_turn) const;
  Effect SetReset(ResetFlags reset, int count = 1) const;
  Effect SetOwnerPlayer(Player player) const;
  Effect SetCondition(Callback condition) const;
  Effect SetCost(Callback cost) const;
  Effect SetTarget(Callback target) const;
  Effect SetOperation(Callback operation) const;
  Effect SetValue(Callback value) const;
  // Adds the action's category and property and sets its callbacks. On an effect that starts by
  // itself the target's probe passes unless the action asks (Action::Probe); the effect's type is
  // set first, and registering it with another kind of type is a ScriptError.
  Effect Does(const Action& action) const;

  // ---- Labels: a list of numbers (0 where unset) and one object
  Effect SetLabel(Number label) const;
  Effect SetLabel(std::initializer_list<Number> labels) const;
  Effect SetLabels(const std::vector<int>& labels) const;
  template <class T = int>
  T GetLabel(int index = 0) const {
    return LabelAt(index).As<T>();
  }
  std::vector<int> GetLabels() const;
  Effect SetLabelObject(Card card) const;
  Effect SetLabelObject(Group group) const;
  Effect SetLabelObject(Effect effect) const;
  Effect ClearLabelObject() const;
  Effect CopyLabelsFrom(Effect other) const;  // the numbers and the object
  bool HasLabelObject() const;
  // T is Card, Group or Effect. Empty when there is none; an object of another kind is an error.
  template <class T>
  T GetLabelObject() const;

  // ---- Getters
  StringId GetDescription() const;
  EffectType GetType() const;
  Code GetCode() const;
  Category GetCategory() const;
  EffectFlag GetProperty() const;
  EffectFlag2 GetProperty2() const;
  Location GetRange() const;
  int GetFieldID() const;
  Callback GetCondition() const;
  Callback GetCost() const;
  Callback GetTarget() const;
  Callback GetOperation() const;
  Callback GetValue() const;
  Card GetOwner() const;    // the card that made it
  Card GetHandler() const;  // the card that bears it; the owner, for a player's effect
  Player GetOwnerPlayer() const;
  Player GetHandlerPlayer() const;
  bool IsHasType(EffectType type) const;
  bool IsHasCategory(Category category) const;
  bool IsHasProperty(EffectFlag flags, EffectFlag2 flags2 = EFFECT_FLAG2_NONE) const;
  bool IsGlobalEffect() const;
  bool HasSelfDiscardCost() const;
  bool HasSelfChangePositionCost() const;

  // ---- Count limits
  bool CheckCountLimit(Player player) const;
  void UseCountLimit(Player player, int uses = 1) const;

  // ---- Activation
  bool IsActivated() const;  // it is of a kind that starts a chain link
  struct Ignoring {
    bool location = false;
    bool target = false;
  };
  bool IsActivatable(Player player) const;
  bool IsActivatable(Player player, Ignoring ignoring) const;
  Location GetActivateLocation() const;
  int GetActivateSequence() const;
  CardType GetActiveType() const;  // the kind of card that it was activated as
  bool IsActiveType(CardType type) const;
  bool IsMonsterEffect() const;
  bool IsSpellEffect() const;
  bool IsTrapEffect() const;
  bool IsSpellTrapEffect() const;

  // ---- Defined by the chain layer
  // This effect's own T on a chain link (0: the current one), made on first use.
  template <class T>
  T& GetChainData(int link = 0, SourceLine where = SourceLine::Here()) const {
    std::any& slot = ChainDataSlot(link, typeid(T), where);
    return slot.has_value() ? *std::any_cast<T>(&slot) : slot.emplace<T>();
  }

  // The card behind this effect: GetCardLevel(), IsCardSetcode(SET_HERO) and so on for every
  // property. A player's effect remembers the card whose effect registered it, and the effect of
  // the current link answers as Chain::GetLevel() does; any other describes its owner as it is now.
#define DUELWRIGHT_DECLARE(Name, Value, Wanted, ...) \
  std::optional<Value> GetCard##Name() const;        \
  bool IsCard##Name(Wanted wanted) const;
  DUELWRIGHT_CARD_PROPERTIES(DUELWRIGHT_DECLARE)
#undef DUELWRIGHT_DECLARE
  bool IsCardRaceExcept(Race race) const;
  bool IsCardAttributeExcept(Attribute attribute) const;
  bool IsCardCompositeType(CardType type) const;  // holds every bit of it
  bool IsCardExactType(CardType type) const;

  // ---- Defined by the archetype routines
  // The unregistered activation of a Runick Spell: its own effect, or a summon from the Extra Deck.
  static Effect CreateMysteruneQPEffect(Card c, Passcode id, const RunickEffect& own);
  // Where the own effect answers an event, the two are separate activations, in that order.
  static std::pair<Effect, Effect> CreateMysteruneQPEffect(Card c, Passcode id,
                                                           const RunickEffect& own,
                                                           EventCode event);

 private:
  Number LabelAt(int index) const;
  std::any& ChainDataSlot(int link, const std::type_info& type, SourceLine where) const;

  engine::EffectState* state_ = nullptr;
};

template <>
Card Effect::GetLabelObject<Card>() const;
template <>
Group Effect::GetLabelObject<Group>() const;
template <>
Effect Effect::GetLabelObject<Effect>() const;
