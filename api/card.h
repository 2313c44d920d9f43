#pragma once

#include <optional>

#include "basics.h"
#include "effect.h"

struct AsMaterial;
struct FusionRequest;
struct MaterialOptions;

// A handle to a card of the duel, valid for the whole duel. Using an empty one is a ScriptError.
//
// A test given a bit set is true when any bit is shared; Above and Below include the bound. Every
// test without arguments can be used as a filter: `&Card::IsFaceup`.
class Card {
 public:
  Card() = default;
  explicit Card(engine::CardState* state) : state_(state) {}

  explicit operator bool() const { return state_ != nullptr; }
  friend bool operator==(Card, Card) = default;

  // The card's record, which only an engine can look into.
  engine::CardState* operator->() const {
    if (!state_) ThrowScriptError("an empty Card was used");
    return state_;
  }

  // ---- Script module. A card without a script has a module with nothing set.
  Module& GetMetatable() const;
  bool ListsCode(AnyOf<Passcode> codes) const;
  bool ListsCodeAsMaterial(AnyOf<Passcode> codes) const;
  bool ListsCodeWithArchetype(AnyOf<Archetype> archetypes) const;
  bool ListsArchetype(AnyOf<Archetype> archetypes) const;
  bool ListsArchetypeAsMaterial(AnyOf<Archetype> archetypes) const;
  bool ListsCardType(CardType type) const;
  bool ListsCounter(CounterKind kind) const;
  bool PlacesCounter(CounterKind kind) const;

  // ---- Names and archetypes
  Passcode GetCode() const;
  std::vector<Passcode> GetCodes() const;  // the name, then a second name if it has one
  std::vector<Passcode> GetCodes(const AsMaterial& as) const;
  Passcode GetOriginalCode() const;
  Passcode GetOriginalCodeRule() const;  // the printed name: the alias where there is one
  std::vector<Passcode> GetOriginalCodesRule() const;  // with the second name that it always has
  bool IsCode(AnyOf<Passcode> codes) const;
  bool IsSummonCode(AnyOf<Passcode> codes, const AsMaterial& as) const;
  bool IsOriginalCode(AnyOf<Passcode> codes) const;
  bool IsOriginalCodeRule(AnyOf<Passcode> codes) const;
  std::vector<Archetype> GetSetCard() const;
  bool IsSetCard(AnyOf<Archetype> archetypes) const;
  bool IsSetCard(AnyOf<Archetype> archetypes, const AsMaterial& as) const;
  bool IsOriginalSetCard(AnyOf<Archetype> archetypes) const;

  // ---- Card type
  CardType GetType() const;
  CardType GetType(const AsMaterial& as) const;
  CardType GetOriginalType() const;
  CardType GetMainCardType() const;
  bool IsType(CardType type) const;
  bool IsType(CardType type, const AsMaterial& as) const;
  bool IsCompositeType(CardType type) const;  // has every bit of it
  bool IsExactType(CardType type) const;
  bool IsOriginalType(CardType type) const;
  bool IsMonster() const;
  bool IsMonsterCard() const;  // by its printed kind, like IsSpellCard and IsTrapCard
  bool IsEffectMonster() const;
  bool IsNonEffectMonster() const;
  bool IsRitualMonster() const;
  bool IsFusionMonster() const;
  bool IsSynchroMonster() const;
  bool IsXyzMonster() const;
  bool IsPendulumMonster() const;
  bool IsLinkMonster() const;
  bool IsTrapMonster() const;  // a Trap with a monster's printed data, wherever it is
  bool IsSpell() const;
  bool IsSpellCard() const;
  bool IsTrap() const;
  bool IsTrapCard() const;
  bool IsSpellTrap() const;
  bool IsNormalSpell() const;
  bool IsQuickPlaySpell() const;
  bool IsContinuousSpell() const;
  bool IsEquipSpell() const;
  bool IsFieldSpell() const;
  bool IsRitualSpell() const;
  bool IsNormalTrap() const;
  bool IsContinuousTrap() const;
  bool IsCounterTrap() const;
  bool IsNormalSpellTrap() const;
  bool IsContinuousSpellTrap() const;
  bool IsEquipCard() const;

  // ---- Attribute and race
  Attribute GetAttribute() const;
  Attribute GetAttribute(const AsMaterial& as) const;
  Attribute GetOriginalAttribute() const;
  bool IsAttribute(Attribute attribute) const;
  bool IsAttribute(Attribute attribute, const AsMaterial& as) const;
  bool IsAttributeExcept(Attribute attribute) const;
  bool IsOriginalAttribute(Attribute attribute) const;
  Race GetRace() const;
  Race GetRace(const AsMaterial& as) const;
  Race GetOriginalRace() const;
  bool IsRace(Race race) const;
  bool IsRace(Race race, const AsMaterial& as) const;
  bool IsRaceExcept(Race race) const;
  bool IsOriginalRace(Race race) const;
  // Makes the card seem to have that property until the check that set it ends.
  void AssumeProperty(Assume kind, Number value) const;

  // ---- Level, Rank, Link Rating and scales
  int GetLevel() const;
  int GetOriginalLevel() const;
  bool HasLevel() const;
  bool IsLevel(AnyOf<int> levels) const;
  bool IsLevelAbove(int level) const;
  bool IsLevelBelow(int level) const;
  bool IsLevelBetween(int low, int high) const;
  int GetSynchroLevel(Card synchro) const;  // a second Level is packed above bit 16
  bool IsXyzLevel(Card xyz, int level) const;
  int GetRank() const;
  int GetOriginalRank() const;
  bool HasRank() const;
  bool IsRank(AnyOf<int> ranks) const;
  bool IsRankAbove(int rank) const;
  bool IsRankBelow(int rank) const;
  int GetLink() const;
  bool IsLink(AnyOf<int> ratings) const;
  bool IsLinkAbove(int rating) const;
  bool IsLinkBelow(int rating) const;
  int GetScale() const;
  int GetLeftScale() const;
  int GetRightScale() const;
  bool IsScale(AnyOf<int> scales) const;
  bool IsEvenScale() const;
  bool IsOddScale() const;

  // ---- ATK and DEF
  int GetAttack() const;
  int GetBaseAttack() const;
  int GetTextAttack() const;  // negative for a printed "?"; a Trap's also when it is no monster
  bool IsAttack(AnyOf<int> values) const;
  bool IsAttackAbove(int value) const;
  bool IsAttackBelow(int value) const;
  bool IsBaseAttack(AnyOf<int> values) const;
  bool HasNonZeroAttack() const;
  int GetDefense() const;
  int GetBaseDefense() const;
  int GetTextDefense() const;
  bool HasDefense() const;
  bool IsDefense(AnyOf<int> values) const;
  bool IsDefenseAbove(int value) const;
  bool IsDefenseBelow(int value) const;
  bool IsBaseDefense(AnyOf<int> values) const;
  bool HasNonZeroDefense() const;

  // ---- Place
  Player GetOwner() const;
  Player GetControler() const;
  Location GetLocation() const;
  int GetSequence() const;
  Position GetPosition() const;
  int GetFieldID() const;      // new at each move, and when the card is turned face-up
  int GetRealFieldID() const;  // new at each move
  int GetTurnID() const;       // the turn in which it reached its place
  bool IsOwner(Player player) const;
  bool IsControler(Player player) const;
  bool IsLocation(Location location) const;
  bool IsSequence(AnyOf<int> sequences) const;
  bool IsPosition(Position position) const;
  bool IsOnField() const;
  bool IsFaceup() const;
  bool IsFacedown() const;
  bool IsAttackPos() const;
  bool IsDefensePos() const;
  bool IsInMainMZone() const;
  bool IsInMainMZone(Player player) const;
  bool IsInExtraMZone() const;
  bool IsInExtraMZone(Player player) const;
  bool IsPublic() const;

  // ---- Before its last move, and why it moved
  Player GetPreviousControler() const;
  Location GetPreviousLocation() const;
  int GetPreviousSequence() const;
  Position GetPreviousPosition() const;
  Passcode GetPreviousCodeOnField() const;
  CardType GetPreviousTypeOnField() const;
  Attribute GetPreviousAttributeOnField() const;
  Race GetPreviousRaceOnField() const;
  int GetPreviousLevelOnField() const;
  int GetPreviousRankOnField() const;
  int GetPreviousAttackOnField() const;
  int GetPreviousDefenseOnField() const;
  bool IsPreviousControler(Player player) const;
  bool IsPreviousLocation(Location location) const;
  bool IsPreviousPosition(Position position) const;
  bool IsPreviousCodeOnField(AnyOf<Passcode> codes) const;
  bool IsPreviousSetCard(AnyOf<Archetype> archetypes) const;
  bool IsPreviousTypeOnField(CardType type) const;
  bool IsPreviousAttributeOnField(Attribute attribute) const;
  bool IsPreviousRaceOnField(Race race) const;
  Reason GetReason() const;
  Card GetReasonCard() const;
  Effect GetReasonEffect() const;
  Player GetReasonPlayer() const;
  bool IsReason(Reason reason) const;
  bool IsReasonCard(Card card) const;
  bool IsReasonPlayer(Player player) const;

  // ---- Status and marks
  bool IsStatus(Status status) const;
  void SetStatus(Status status, bool on) const;
  int GetTurnCounter() const;
  void SetTurnCounter(int turns) const;
  void SetHint(CardHint kind, Number value) const;

  // ---- Effects
  // False when the card is immune to the effect being applied and `forced` is not set.
  bool RegisterEffect(Effect effect, bool forced = false) const;
  Effect IsHasEffect(Code code) const;  // the first that applies to the card, or an empty one
  Effect IsHasEffect(Code code, Player user) const;  // whose count that player has not used up
  std::vector<Effect> GetCardEffect(Code code) const;
  int GetEffectCount(Code code) const;
  std::vector<Effect> GetOwnEffects() const;
  bool IsImmuneToEffect(Effect effect) const;
  // Ends the card's effects of a code (RESET_CODE), of one CopyEffect (RESET_COPY), or those that
  // the given card events would end (RESET_EVENT).
  void ResetEffect(Number which, ResetFlags kind) const;
  int CopyEffect(Passcode code, ResetFlags reset, int reset_count = 1) const;

  // ---- Flag effects
  Effect RegisterFlagEffect(Passcode code, ResetFlags reset, const FlagOptions& options = {}) const;
  int GetFlagEffect(Passcode code) const;
  bool HasFlagEffect(Passcode code, int at_least = 1) const;
  std::optional<int> GetFlagEffectLabel(Passcode code) const;
  std::vector<int> GetFlagEffectLabels(Passcode code) const;
  bool SetFlagEffectLabel(Passcode code, Number label) const;
  void ResetFlagEffect(Passcode code) const;

  // ---- Negation
  bool IsDisabled() const;
  bool IsForbidden() const;
  bool IsNegatable() const;
  bool IsNegatableMonster() const;
  bool IsNegatableSpellTrap() const;
  bool IsCanBeDisabledByEffect(Effect effect) const;

  // ---- Relations and card targets
  bool IsRelateToEffect(Effect effect) const;
  void CreateEffectRelation(Effect effect) const;
  void ReleaseEffectRelation(Effect effect) const;
  void ClearEffectRelation() const;
  bool IsRelateToCard(Card card) const;
  void CreateRelation(Card card, ResetFlags reset) const;
  void ReleaseRelation(Card card) const;
  void SetCardTarget(Card target) const;  // none taken while this card lies face-down on the field
  void CancelCardTarget(Card target) const;
  Group GetCardTarget() const;
  Card GetFirstCardTarget() const;
  int GetCardTargetCount() const;
  bool IsHasCardTarget(Card target) const;
  Group GetOwnerTarget() const;  // the cards that have this one as their card target
  int GetOwnerTargetCount() const;

  // ---- Activation
  bool IsCanBeEffectTarget() const;  // of the effect being applied
  bool IsCanBeEffectTarget(Effect effect) const;
  Effect GetActivateEffect() const;
  struct ActivationCheck {
    bool ignore_condition = false;
    bool ignore_cost = false;
    bool copy_event = false;
  };
  // The call (effect and event) with which the card's activation could be made now.
  std::optional<Call> CheckActivateEffect(ActivationCheck check) const;
  void CancelToGrave(bool cancel = true) const;

  // ---- Moves. The player, where none is given, is the one whose effect is being applied.
  bool IsAbleToHand() const;
  bool IsAbleToHand(Player player) const;
  bool IsAbleToDeck() const;
  bool IsAbleToExtra() const;
  bool IsAbleToGrave() const;
  bool IsAbleToRemove() const;
  bool IsAbleToRemove(Player player, Position position = POS_FACEUP,
                      Reason reason = REASON_EFFECT) const;
  bool IsAbleToHandAsCost() const;
  bool IsAbleToDeckAsCost() const;
  bool IsAbleToExtraAsCost() const;
  bool IsAbleToDeckOrExtraAsCost() const;
  bool IsAbleToGraveAsCost() const;
  bool IsAbleToRemoveAsCost() const;
  bool IsAbleToRemoveAsCost(Position position) const;
  bool IsDestructable() const;
  bool IsDestructable(Effect effect) const;
  bool IsDiscardable() const;  // as a cost
  bool IsDiscardable(Reason reason) const;
  bool IsReleasable() const;  // as a cost
  bool IsReleasable(Player player) const;
  bool IsReleasableByEffect() const;
  Location GetDestination() const;  // of the move under way
  void ReverseInDeck() const;

  // ---- Position, control and Setting
  bool IsCanChangePosition() const;
  bool IsCanTurnSet() const;
  bool IsAbleToChangeControler() const;  // its own permission, wherever it lies
  bool IsControlerCanBeChanged() const;  // and there is a zone for it
  bool IsControlerCanBeChanged(bool ignore_zone, Zones zones = ZONES_ALL) const;
  bool IsSSetable() const;
  // By that player; by the one whose effect is being applied, when not given.
  bool IsSSetable(bool ignore_zone, Player player = PLAYER_NONE) const;

  // ---- Columns and Link markers. Masks are seen from the given player, or from the controller.
  Group GetColumnGroup(int left = 0, int right = 0) const;
  int GetColumnGroupCount(int left = 0, int right = 0) const;
  Zones GetColumnZone(Location location, int left = 0, int right = 0,
                      Player player = PLAYER_NONE) const;
  bool IsColumn(int sequence, Player player, Location location = LOCATION_MZONE) const;
  LinkMarker GetLinkMarker() const;
  Group GetLinkedGroup() const;
  int GetLinkedGroupCount() const;
  Zones GetLinkedZone(Player player = PLAYER_NONE) const;
  Zones GetToBeLinkedZone(Card target, Player player) const;
  Group GetMutualLinkedGroup() const;
  int GetMutualLinkedGroupCount() const;
  bool IsLinked() const;
  bool IsExtraLinked() const;
  bool CheckAdjacent() const;
  void MoveAdjacent(Player player) const;

  // ---- Equip cards
  Card GetEquipTarget() const;
  Card GetPreviousEquipTarget() const;
  Group GetEquipGroup() const;
  int GetEquipCount() const;
  bool HasEquipCard() const;
  bool CheckEquipTarget(Card monster) const;

  // ---- Xyz materials
  Group GetOverlayGroup() const;
  int GetOverlayCount() const;
  Card GetOverlayTarget() const;
  bool CheckRemoveOverlayCard(Player player, int count, Reason reason) const;
  int RemoveOverlayCard(Player player, int min, int max, Reason reason) const;

  // ---- Counters
  void EnableCounterPermit(CounterKind kind, Location range = LOCATION_NONE) const;
  void SetCounterLimit(CounterKind kind, int limit) const;
  int GetCounter(CounterKind kind) const;
  bool HasCounter(CounterKind kind) const;
  bool IsCanAddCounter(CounterKind kind, int count) const;
  bool AddCounter(CounterKind kind, int count) const;  // as many as its limit leaves room for
  bool IsCanRemoveCounter(Player player, CounterKind kind, int count, Reason reason) const;
  bool RemoveCounter(Player player, CounterKind kind, int count, Reason reason) const;

  // ---- How it was summoned
  SummonType GetSummonType() const;
  Location GetSummonLocation() const;
  Player GetSummonPlayer() const;
  bool IsSummonType(SummonType type) const;  // holds every bit of it
  bool IsSummonLocation(Location location) const;
  bool IsSummonPlayer(Player player) const;
  bool IsNormalSummoned() const;
  bool IsTributeSummoned() const;
  bool IsSpecialSummoned() const;
  bool IsRitualSummoned() const;
  bool IsFusionSummoned() const;
  bool IsSynchroSummoned() const;
  bool IsXyzSummoned() const;
  bool IsPendulumSummoned() const;
  bool IsLinkSummoned() const;
  Group GetMaterial() const;
  int GetMaterialCount() const;
  void SetMaterial(Group materials) const;  // and runs its EFFECT_MATERIAL_CHECK effects
  void CompleteProcedure() const;
  bool IsGeminiStatus() const;  // it was Normal Summoned a second time, or counts as if it was
  void EnableGeminiStatus() const;

  // ---- Summoning it
  bool IsSummonableCard() const;
  // Of a card in the Deck, the Graveyard or banishment: whether it could be, once in the hand.
  bool IsSummonable() const;
  bool IsSummonable(const NormalSummonOptions& options) const;
  bool IsMSetable() const;
  bool IsMSetable(const NormalSummonOptions& options) const;
  bool CanSummonOrSet() const;
  bool CanSummonOrSet(const NormalSummonOptions& options) const;
  struct TributeRequirement {
    int min, max;
  };
  TributeRequirement GetTributeRequirement() const;
  bool IsCanBeSpecialSummoned(Effect effect, Player player,
                              const SummonOptions& options = {}) const;
  // Whether one of its Special Summon procedures of that kind could be used now. `extra` is the
  // third argument of their conditions. SUMMON_TYPE_SPECIAL stands for every kind.
  bool CanUseProcedure(SummonType kind, const std::any& extra = {}) const;
  bool CheckUniqueOnField(Player player) const;
  // While this card is face-up in those places, only one card of that name, or that passes the
  // filter, may be face-up on those sides of the field.
  void SetUniqueOnField(Side sides, Passcode code, Location places = LOCATION_ONFIELD) const;
  void SetUniqueOnField(Side sides, Filter filter, Location places = LOCATION_ONFIELD) const;
  // Makes a Trap a monster of those types, before its summon step; without TYPE_TRAP among them it
  // stops being a Trap. What `monster` leaves at 0 is as printed. The second call follows the step.
  void AddMonsterAttribute(CardType type, const MonsterData& monster = {}) const;
  void AddMonsterAttributeComplete() const;
  void EnableReviveLimit() const;
  void EnableUnsummonable() const;
  void SetSPSummonOnce(Passcode code) const;

  // ---- Battle
  bool CanAttack() const;  // whether or not it has an attack left
  struct ChainAttackOptions {
    int limit = 2;  // of attacks in this Battle Phase; 0 for none
    bool monsters_only = false;
  };
  bool CanChainAttack() const;
  bool CanChainAttack(const ChainAttackOptions& options) const;
  struct AttackTargets;
  AttackTargets GetAttackableTarget() const;
  Card GetBattleTarget() const;
  Position GetBattlePosition() const;
  int GetAttackAnnouncedCount() const;
  int GetAttackedCount() const;
  int GetBattledGroupCount() const;
  bool IsDirectAttacked() const;
  bool IsRelateToBattle() const;
  bool IsBattleDestroyed() const;

  // ---- Defined by the library: lasting changes. `source` owns the new effects (this card when
  // not given). The Update family returns the change that took place; with no reset, the change
  // lasts while the card stays face-up on the field, and only a reset with RESET_DISABLE ends it
  // when the card is negated.
  int UpdateAttack(int amount, ResetFlags reset = RESET_NONE) const;
  int UpdateAttack(int amount, ResetFlags reset, Card source) const;
  int UpdateDefense(int amount, ResetFlags reset = RESET_NONE) const;
  int UpdateDefense(int amount, ResetFlags reset, Card source) const;
  int UpdateLevel(int amount, ResetFlags reset = RESET_NONE) const;
  int UpdateLevel(int amount, ResetFlags reset, Card source) const;
  int UpdateRank(int amount, ResetFlags reset = RESET_NONE) const;
  int UpdateRank(int amount, ResetFlags reset, Card source) const;
  int UpdateScale(int amount, ResetFlags reset = RESET_NONE) const;
  int UpdateScale(int amount, ResetFlags reset, Card source) const;
  void NegateEffects(Card source, ResetFlags reset = RESET_NONE, bool spells_and_traps = false,
                     int reset_count = 1) const;
  void AddSetcodesRule(AnyOf<Archetype> archetypes) const;
  Attribute AnnounceAnotherAttribute(Player player) const;
  Race AnnounceAnotherRace(Player player) const;

  // ---- Defined by the library: summoning conditions
  Effect AddCannotBeNormalSummoned() const;
  Effect AddCannotBeSpecialSummoned() const;
  Effect AddMustBeSpecialSummoned() const;
  Effect AddMustBeSpecialSummonedByCardEffect() const;
  Effect AddMustBeFusionSummoned() const;
  Effect AddMustFirstBeFusionSummoned() const;
  Effect AddMustBeRitualSummoned() const;

  // ---- Defined by the library: Synchro, Xyz and Link materials
  // The player is the controller of the monster to be summoned, when not given.
  bool IsCanBeSynchroMaterial() const;
  bool IsCanBeSynchroMaterial(Card synchro, Player player = PLAYER_NONE) const;
  bool IsCanBeXyzMaterial() const;
  // With REASON_EFFECT: whether an effect can attach it, which no ban on summons prevents.
  bool IsCanBeXyzMaterial(Card xyz, Player player = PLAYER_NONE, Reason reason = REASON_XYZ) const;
  bool IsCanBeLinkMaterial() const;
  bool IsCanBeLinkMaterial(Card link, Player player = PLAYER_NONE) const;
  bool IsSynchroSummonable() const;
  bool IsSynchroSummonable(const MaterialOptions& options) const;
  bool IsXyzSummonable() const;
  bool IsXyzSummonable(const MaterialOptions& options) const;
  bool IsLinkSummonable() const;
  bool IsLinkSummonable(const MaterialOptions& options) const;

  // ---- Defined by the library: Fusion and Ritual materials, and Union monsters
  bool IsCanBeFusionMaterial() const;
  bool IsCanBeFusionMaterial(const AsMaterial& as) const;
  bool CheckFusionSubstitute(Card fusion) const;  // may replace a material that it names
  bool CheckFusionMaterial() const;               // may be Fusion Summoned without materials
  bool CheckFusionMaterial(const Group& pool, const FusionRequest& request) const;
  bool IsCanBeRitualMaterial(Card ritual, Player player) const;
  bool CheckUnionTarget(Card monster) const;

  // ---- Defined by the archetype routines
  bool IsNouvellesSummoned() const;
  bool IsRikkaReleasable(Player player) const;
  bool IsReincarnationSummoned() const;  // needs aux::EnableCheckReincarnation
  Effect AddMustBeSpecialSummonedByDarkFusion() const;
  // Equips a card to this monster by `e`, under EquipByEffectLimit and with a flag effect of that
  // code, if any. Without `face_up` a Set card, or one from the Deck, is equipped face-down.
  bool EquipByEffectAndLimitRegister(Effect e, Player player, Card equip) const;
  bool EquipByEffectAndLimitRegister(Effect e, Player player, Card equip, Passcode flag,
                                     bool face_up = true) const;
  // An equip limit: on the effect's owner, while that holds the effect in the label object.
  static bool EquipByEffectLimit(Effect e, Card monster);

  // ---- Retired: see deprecated_functions.h
  [[noreturn]] bool IsDifferentAttribute(Attribute, SourceLine where = SourceLine::Here()) const;

 private:
  engine::CardState* state_ = nullptr;
};

// The summon for which a card is looked at as material. Some effects change a card's name, type,
// attribute or race only there.
struct AsMaterial {
  Card summoned;
  SummonType type = SUMMON_TYPE_NONE;
  Player player = PLAYER_NONE;
};
