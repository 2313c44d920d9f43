/*
 * Plays short duels on a simulated board to pin down when the Dual Avatar cards and one Dracotail
 * card act, and when they must stay silent. A test places cards, starts a play with a call such as
 * Activate, Attack, Destroy or SummonByEffect, and chains the expected prompts and answers in the
 * order they come up. Resolve ends the chain, and the final positions, life points or flags are
 * checked after it. Refusals are tested with NeverOffering or CanActivate, usually with everything
 * else the effect needs in place, so that one condition alone explains the silence. Every test
 * builds its own Board, so turn limits used up in one do not reach the next.
 */
#include "board.h"

namespace {

constexpr Passcode kAvatar = 11759079;  // comes out when a Dual Avatar falls in the opponent's turn
constexpr Passcode kStrong = 33026283;
constexpr Passcode kPartner = 85360035;
constexpr Passcode kField = 13764602;
constexpr Passcode kGuardian = 284224;  // the Fusion of kAvatar and two others
constexpr Passcode kFusion = 28798938;  // the Fusion of any two
constexpr Passcode kDracotail = 1498449;

// A family member without a passcode, used as the monster that falls, as a search decoy and as
// Fusion material. TYPE_EFFECT matters, since the field spell refuses a family monster without it.
// Its attack reads 1000 in the battle test of kFusion, and the attack values given to opposing
// monsters are to be read against that.
const Plain kDualAvatar = {.type = TYPE_EFFECT, .setcodes = {SET_DUAL_AVATAR}};
const Plain kAvatarFusion = {
    .type = TYPE_FUSION | TYPE_EFFECT, .setcodes = {SET_DUAL_AVATAR}, .level = 8};

TEST(DualAvatar, TheAvatarAnswersTheFallOfAnotherFaceUpAvatarInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card avatar = board.Place(me, LOCATION_HAND, kAvatar);
  Card fallen = board.Place(me, LOCATION_MZONE, kDualAvatar);
  Card other = board.Place(me, LOCATION_MZONE, kDualAvatar);
  Card fusion = board.Place(me, LOCATION_EXTRA, kAvatarFusion);
  // A decoy that matches kAvatarFusion in level and Fusion type but lacks the family setcode, so
  // it must be missing from the Extra Deck offer below.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 8});
  // The effect runs in two parts. The avatar first leaves the hand for the field, and Yes accepts
  // the optional rest: destroy one family monster, then bring out a family Fusion. The avatar is
  // on the field by then, so it is itself a candidate for destruction beside other, while fallen
  // is already gone.
  board.Destroy(opponent, fallen)
      .Trigger(avatar)
      .Yes()
      .Offering({other, avatar})
      .Choose(avatar)
      .Offering({fusion})
      .Choose(fusion)
      .Resolve();
  EXPECT_TRUE(avatar.IsLocation(LOCATION_GRAVE) && avatar.IsReason(REASON_DESTROY));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && fusion.IsControler(me));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(DualAvatar, TheAvatarAnswersABattleInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card avatar = board.Place(me, LOCATION_HAND, kAvatar);
  Card fallen = board.Place(me, LOCATION_MZONE, kDualAvatar);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_DUAL_AVATAR}});
  bool in_damage_step = false, searched_in_damage_step = false;
  // The attack is the opponent's, so By(me) comes before the prompts of my card. The number given
  // to Trigger picks one of the avatar's effects: 0 is the summon from the hand, 2 the search that
  // follows it. Both lambdas sample the phase while the play runs, because after Resolve the
  // Damage Step is over.
  board.Attack(attacker, fallen)
      .By(me)
      .Trigger(avatar, 0)
      .Inspect([&] { in_damage_step = Duel::IsDamageStep(); })
      .Trigger(avatar, 2)
      .Inspect([&] { searched_in_damage_step = Duel::IsDamageStep(); })
      .Resolve();
  EXPECT_TRUE(in_damage_step && searched_in_damage_step);
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(avatar.IsLocation(LOCATION_MZONE));

  // Destroyed there by a card effect, it answers in the Damage Step too.
  Board effect({.turn_player = opponent});
  Card second = effect.Place(me, LOCATION_HAND, kAvatar);
  Card struck = effect.Place(me, LOCATION_MZONE, kDualAvatar);
  // EFFECT_FLAG_DAMAGE_STEP is what lets this trap be used inside the Damage Step. Without it the
  // response below would have no legal moment.
  Card theirs = effect.PlaceQuick(opponent, TYPE_TRAP, action::DestroyAll(Theirs(LOCATION_MZONE)),
                                  EFFECT_FLAG_DAMAGE_STEP);
  // An attack of 500 stays below the 1000 of struck, so the battle itself cannot destroy it. Its
  // fall must come from the trap, which separates this case from the destruction by battle above.
  effect.Attack(effect.Place(opponent, LOCATION_MZONE, {.attack = 500}), struck)
      .RespondWhen([] { return Duel::IsDamageStep(); }, theirs)
      .By(me)
      .Trigger(second, 0)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

TEST(DualAvatar, TheAvatarMayStopAfterItsOwnSummon) {
  Board board({.turn_player = opponent});
  Card avatar = board.Place(me, LOCATION_HAND, kAvatar);
  Card fallen = board.Place(me, LOCATION_MZONE, kDualAvatar);
  Card fusion = board.Place(me, LOCATION_EXTRA, kAvatarFusion);
  Card copy = board.Place(me, LOCATION_HAND, kAvatar);
  // No declines the optional second part. The summon from the hand has already happened and
  // stands, and the Fusion stays where it is.
  board.Destroy(opponent, fallen).Trigger(avatar).No().Resolve();
  EXPECT_TRUE(avatar.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  // A second avatar falls in the same turn with copy still in the hand. The first answer has used
  // up the turn's one use, which counts by card name and not by single copy.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, kDualAvatar))
      .NeverOffering(copy)
      .Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND));
}

TEST(DualAvatar, TheAvatarIgnoresFallsThatAreNotItsOwn) {
  struct Case {
    const char* what;
    Player turn, owner;
    Plain fallen;
    Position position;
  };
  // Each row breaks one condition: whose turn it is, who controls the fallen card, its position,
  // its name or its family. Only the first row spells out Case, because the element type of the
  // list is deduced from it and bare braces give nothing to deduce from.
  for (const Case& row : {Case{"in my turn", me, me, kDualAvatar, POS_FACEUP_ATTACK},
                          {"the opponent's", opponent, opponent, kDualAvatar, POS_FACEUP_ATTACK},
                          {"face-down", opponent, me, kDualAvatar, POS_FACEDOWN_DEFENSE},
                          {"of its name", opponent, me, {.code = kAvatar}, POS_FACEUP_ATTACK},
                          {"no Avatar", opponent, me, {.type = TYPE_EFFECT}, POS_FACEUP_ATTACK}}) {
    SCOPED_TRACE(row.what);
    Board board({.turn_player = row.turn});
    Card avatar = board.Place(me, LOCATION_HAND, kAvatar);
    Card fallen =
        row.fallen.code == kAvatar
            ? board.Place(row.owner, LOCATION_MZONE, kAvatar, {.position = row.position})
            : board.Place(row.owner, LOCATION_MZONE, row.fallen, {.position = row.position});
    board.Destroy(opponent, fallen).NeverOffering(avatar).Resolve();
    EXPECT_TRUE(avatar.IsLocation(LOCATION_HAND));
  }
}

TEST(DualAvatar, TheAvatarSearchesATrapWhenSummoned) {
  Board board;
  Card avatar = board.Place(me, LOCATION_HAND, kAvatar);
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_DUAL_AVATAR}});
  // This Spell and the monster after it belong to the family but are no Traps, so the offer must
  // hold trap alone.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DUAL_AVATAR}});
  board.Place(me, LOCATION_DECK, kDualAvatar);
  board.Summon(avatar).Trigger(avatar).Offering({trap}).Choose(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && board.WasShown(trap, opponent));
  // The first search emptied the deck of family Traps. A new one is added so that the silence of
  // second comes from the turn limit and not from having nothing to find.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_DUAL_AVATAR}});
  Card second = board.Place(me, LOCATION_HAND, kAvatar);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

TEST(DualAvatar, TheFieldSpellMaySearchAMonsterAsItIsActivated) {
  for (bool searches : {true, false}) {
    Board board;
    Card field = board.Place(me, LOCATION_HAND, kField);
    Card monster = board.Place(me, LOCATION_DECK, kDualAvatar);
    board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_DUAL_AVATAR}});
    Play play = board.Activate(field);
    if (searches) {
      // The search is a choice made while the activation resolves. The Trap placed above shares
      // the setcode but must not be offered, as the search takes monsters.
      play.Yes().Offering({monster}).Choose(monster).Resolve();
    } else {
      play.No().Resolve();
    }
    EXPECT_EQ(monster.IsLocation(LOCATION_HAND), searches);
    EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  }
  {
    Board board;
    Card field = board.Place(me, LOCATION_HAND, kField);
    Card monster = board.Place(me, LOCATION_DECK, kDualAvatar);
    // Meanwhile acts between activation and resolution. The field spell is gone when its effect
    // resolves, so the search does not happen and no question is asked.
    board.Activate(field).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
  }
  Board empty;
  Card first = empty.Place(me, LOCATION_HAND, kField);
  // Activation does not depend on a target in the deck, so the card can be played with the deck
  // holding no monster. The refusal of a second copy afterwards shows the limit of one activation
  // per turn.
  EXPECT_TRUE(empty.CanActivate(first));
  empty.Activate(first).Resolve();
  EXPECT_FALSE(empty.CanActivate(empty.Place(me, LOCATION_HAND, kField)));
}

TEST(DualAvatar, TheFieldSpellMakesATokenAndKeepsTheExtraDeckToFusions) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField, {.position = POS_FACEUP});
  // The opponent's five zones are full for the whole test. The token still arrives, because it
  // needs room on my side alone.
  board.Fill(opponent, LOCATION_MZONE, 5);
  // Has the setcode but no TYPE_EFFECT, so it does not satisfy the field spell. The face-down
  // monster below fails for its position, although its description would otherwise do.
  Card normal = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_DUAL_AVATAR}});
  EXPECT_FALSE(board.CanActivate(field));
  Card facedown = board.Place(me, LOCATION_MZONE, kDualAvatar, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(field));
  // Clears both unsuitable monsters, so that the face-up one placed next is the sole reason the
  // activation becomes legal.
  Duel::SendtoGrave(Group(normal).Merge(facedown), REASON_RULE);
  board.Place(me, LOCATION_MZONE, kDualAvatar);
  board.Activate(field).Resolve();
  Card token = Duel::GetFirstMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(TOKEN_DUAL_AVATAR_SPIRIT); }));
  ASSERT_TRUE(token);
  EXPECT_TRUE(token.IsSetCard(SET_DUAL_AVATAR));
  // The monster that allowed the first use is still there, yet a second use in the same turn is
  // refused.
  EXPECT_FALSE(board.CanActivate(field));
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 6});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 6});
  Card plain = board.Place(me, LOCATION_HAND, {});
  // Conditions of the cards themselves are ignored, which leaves the lock as the reason for the
  // Synchro Monster's failure. The Fusion and the monster from the hand are the counterparts: the
  // lock covers the Extra Deck, and spares Fusions even there.
  board.SummonByEffect(synchro, {.ignore_conditions = true}).Resolve();
  board.SummonByEffect(fusion, {.ignore_conditions = true}).Resolve();
  board.SummonByEffect(plain).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
}

TEST(DualAvatar, TheFieldSpellDeclaresItsTokenOfNoPlayer) {
  Board board({.turn_player = opponent});
  Card field = board.Place(opponent, LOCATION_FZONE, kField, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE, kDualAvatar);
  // The declaration is checked against the constant PLAYER_0 although the opponent activates the
  // card. The token still goes to the activating side, where it makes two monsters together with
  // the one placed above.
  board.Activate(field).Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, PLAYER_0); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
}

TEST(DualAvatar, TheFieldSpellLocksTheExtraDeckEvenWithoutRoomForTheToken) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField, {.position = POS_FACEUP});
  Card avatar = board.Place(me, LOCATION_MZONE, kDualAvatar);
  // The field spell could be activated with four zones free. The fill then takes those four, 1 + 4
  // = 5, so no token can arrive at resolution, but the lock must still apply.
  board.Activate(field).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 4); }).Resolve();
  EXPECT_TRUE(avatar.IsLocation(LOCATION_MZONE));
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 6});
  // Frees a monster zone, so that a full field cannot be what keeps the Synchro Monster in the
  // Extra Deck.
  Duel::SendtoGrave(avatar, REASON_RULE);
  board.SummonByEffect(synchro, {.ignore_conditions = true}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
}

TEST(DualAvatar, TheFieldSpellThatLeftMakesNoTokenAndNoLock) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kDualAvatar);
  board.Activate(field).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
  // The one monster is the family member placed above, so no token came. The Synchro Monster then
  // arrives, which shows that the lock was skipped as well.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 6});
  board.SummonByEffect(synchro, {.ignore_conditions = true}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
}

TEST(DualAvatar, TheGuardianSparesDualAvatarFusionsInBattle) {
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card fusion = board.Place(me, LOCATION_MZONE, kAvatarFusion);
  Card plain = board.Place(me, LOCATION_MZONE, kDualAvatar);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  // A monster normally attacks once a turn, so each battle gets a fresh attacker.
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(second, plain).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));  // not a Fusion Monster
  // With the guardian gone, the same Fusion falls to the same 3000 attack that it survived before.
  // This ties the protection to the guardian's presence and not to the Fusion itself.
  board.Destroy(opponent, guardian).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
  Card third = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(third, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

TEST(DualAvatar, TheGuardianReturnsEveryOpposingSpellAndTrapOncePerTurn) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card faceup = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card monster = board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(guardian).Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_HAND) && faceup.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mine.IsOnField() && monster.IsOnField());
  // The first use returned every card it could reach. This new one gives the effect something to
  // return again, so the refusal below is the turn limit.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(guardian));
}

TEST(DualAvatar, TheGuardianDestroysAnOpposingMonsterThatActsOnTheField) {
  for (bool two_fusions : {true, false}) {
    Board board({.turn_player = opponent});
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
    // The guardian counts as one Fusion, and this makes the second. Without it the guardian is
    // never offered a response.
    if (two_fusions) board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .level = 6});
    Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
    if (two_fusions) {
      Card again = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
      board.Activate(theirs).Respond(guardian).Resolve();
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
      EXPECT_EQ(Duel::GetLP(opponent), 8100);  // the effect itself goes on
      // Two Fusions are still on the field and another opposing monster acts there, but the
      // guardian has already answered once this turn.
      board.Activate(again).NeverOffering(guardian).Resolve();
    } else {
      board.Activate(theirs).NeverOffering(guardian).Resolve();
      EXPECT_TRUE(theirs.IsOnField());
    }
  }
  // A new board gives the guardian an unused effect and its second Fusion, so silence must come
  // from what is activated: first a Trap, then a monster acting from the hand. Both recoveries go
  // through, 8000 + 100 + 100 = 8200.
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION, .level = 6});
  Card spell = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(spell).NeverOffering(guardian).Resolve();
  Card in_hand = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  Quick(in_hand, LOCATION_HAND).Does(action::Recover(100)).Register();
  board.Activate(in_hand).NeverOffering(guardian).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
}

TEST(DualAvatar, TheFusionGainsWhatItsNamedMaterialsGive) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card strong = board.Place(me, LOCATION_HAND, kStrong);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Turns the plain Spell into one that performs a Fusion Summon, so the materials are recorded as
  // for a real one.
  Fusion::RegisterSummonEff(spell);
  board.Activate(spell).Choose(fusion).Choose({strong, guardian}).Resolve();
  ASSERT_TRUE(fusion.IsFusionSummoned());
  // The flag stored under the card's own code counts what the materials gave: 2 after kStrong and
  // kGuardian, 0 after two unnamed family members.
  EXPECT_EQ(fusion.GetFlagEffect(kFusion), 2);
  EXPECT_FALSE(board.CanActivate(fusion));  // only in the opponent's turn

  Card attacker = board.Place(me, LOCATION_MZONE, kDualAvatar);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  // The attacker has 1000 of its own and the defender 2500. A loss of 500 life points, 8000 to
  // 7500, means it fought with 3000, a gain of 2000. The gain is gone after the battle, when its
  // attack reads 1000 again.
  board.Attack(attacker, defender).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(attacker.GetAttack(), 1000);

  board.EndTurn().Resolve();
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(fusion).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  // Another target is supplied so that the refusal shows the turn limit and not an empty field.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(fusion));
}

TEST(DualAvatar, TheFusionWithOtherMaterialsGainsNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Group materials = board.Fill(me, LOCATION_HAND, 2, kDualAvatar);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  board.Activate(spell).Choose(fusion).Choose(materials).Resolve();
  ASSERT_TRUE(fusion.IsFusionSummoned());
  EXPECT_EQ(fusion.GetFlagEffect(kFusion), 0);
}

// A Fusion Summon by an effect brings no materials, and what those of its earlier life gave is
// not the new card's.
TEST(DualAvatar, TheFusionSummonedAgainWithoutMaterialsGainsNothingFromItsEarlierLife) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card strong = board.Place(me, LOCATION_HAND, kStrong);
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  board.Activate(spell).Choose(fusion).Choose({strong, guardian}).Resolve();
  ASSERT_EQ(fusion.GetFlagEffect(kFusion), 2);
  // A Fusion Monster sent to the deck goes to the Extra Deck, which ends its first life on the
  // field. The next summon must start without the two flags counted above.
  board.Do(me, [fusion](const Call&) { Duel::SendtoDeck(fusion, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION, .ignore_revive_limit = true}).Resolve();
  ASSERT_TRUE(fusion.IsFusionSummoned());
  EXPECT_EQ(fusion.GetFlagEffect(kFusion), 0);
  // The removal effect works in the opponent's turn, so the turn is passed and a target supplied.
  // The missing material is then what forbids it.
  board.EndTurn().Resolve();
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(fusion));
}

TEST(DualAvatar, TheDestroyedFusionLeavesOneOfEachBehindUnbreakableThisTurn) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card partner = board.Place(me, LOCATION_DECK, kPartner);
  Card avatar = board.Place(me, LOCATION_DECK, kAvatar);
  // A second copy of the same name is available, but the effect takes one of each name and not any
  // two cards.
  board.Place(me, LOCATION_DECK, kAvatar);
  board.Destroy(opponent, fusion).Trigger(fusion).Choose({partner, avatar}).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_MZONE) && avatar.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, partner).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  // The protection lasts for the turn of the summon. The same monster that withstood destruction
  // above now goes to the Graveyard.
  board.Destroy(me, partner).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE));
}

TEST(DualAvatar, TheDestroyedFusionNeedsTwoFreeZonesAsItResolves) {
  for (bool crowded : {false, true}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
    Card partner = board.Place(me, LOCATION_DECK, kPartner);
    Card avatar = board.Place(me, LOCATION_DECK, kAvatar);
    // With the Fusion itself four zones are taken. Its destruction leaves three, so exactly two
    // are free when the effect triggers.
    board.Fill(me, LOCATION_MZONE, 3);
    Play play = board.Destroy(opponent, fusion).Trigger(fusion);
    if (crowded) {
      // One more monster arrives after the trigger and leaves a single free zone. The effect then
      // brings out neither monster instead of just one.
      play.Meanwhile([&] { board.Place(me, LOCATION_MZONE, {}); }).Resolve();
    } else {
      play.Choose({partner, avatar}).Resolve();
    }
    EXPECT_EQ(partner.IsLocation(LOCATION_MZONE), !crowded);
  }
}

TEST(DualAvatar, TheDestroyedFusionNeedsBothNamesTwoZonesAndAFusionSummon) {
  struct Case {
    const char* what;
    bool partner, fusion_summoned;
    int filled;
  };
  // In the first row the deck holds two copies of kAvatar, enough cards but one name. In the
  // second, four filled zones leave one free after the Fusion falls. The third has both names and
  // ample room, so the way of its summoning alone decides.
  for (const Case& row : {Case{"two of one name", false, true, 0},
                          {"one zone", true, true, 4},
                          {"not Fusion Summoned", true, false, 0}}) {
    SCOPED_TRACE(row.what);
    Board board;
    Card fusion =
        board.Place(me, LOCATION_MZONE, kFusion,
                    {.summoned = row.fusion_summoned ? SUMMON_TYPE_FUSION : SUMMON_TYPE_SPECIAL});
    board.Place(me, LOCATION_DECK, row.partner ? kPartner : kAvatar);
    board.Place(me, LOCATION_DECK, kAvatar);
    board.Fill(me, LOCATION_MZONE, row.filled);
    board.Destroy(opponent, fusion).NeverOffering(fusion).Resolve();
  }
}

TEST(DualAvatar, TheDracotailFusionSummonsInEitherMainPhaseWithoutItself) {
  for (int others : {2, 1}) {
    Board board({.turn_player = opponent});
    Card dracotail = board.Place(me, LOCATION_HAND, kDracotail);
    Card dragon = board.Place(me, LOCATION_EXTRA,
                              {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_DRAGON, .level = 6});
    Fusion::AddProcMixN(dragon, material::OfRace(RACE_SPELLCASTER), 2);
    // Takes the same two Spellcasters as dragon, so the materials cannot explain why it is missing
    // from the offer.
    Card warrior = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 6});
    Fusion::AddProcMixN(warrior, material::OfRace(RACE_SPELLCASTER), 2);
    Group materials = board.Fill(me, LOCATION_MZONE, others, {.race = RACE_SPELLCASTER});
    // The Dracotail is itself a Spellcaster that fits these recipes. One other would make two if
    // it could count itself from the hand, so its silence shows that it cannot.
    if (others == 1) {
      // The empty action only gives the opponent something to do, which opens a moment for a
      // response.
      board.Do(opponent, [](const Call&) {}).NeverOffering(dracotail).Resolve();
      continue;
    }
    board.Do(opponent, [](const Call&) {})
        .Respond(dracotail)
        .Offering({dragon})
        .Choose(dragon)
        .Choose(materials)
        .Resolve();
    EXPECT_TRUE(dragon.IsFusionSummoned());
    EXPECT_TRUE(dracotail.IsReason(REASON_DISCARD));
    // A fresh copy, two new Spellcasters and another Dragon Fusion restore all that the first use
    // needed. The effect stays silent in the same turn because its use is counted by name.
    Card copy = board.Place(me, LOCATION_HAND, kDracotail);
    board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_SPELLCASTER});
    Card more = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_DRAGON, .level = 6});
    Fusion::AddProcMixN(more, material::OfRace(RACE_SPELLCASTER), 2);
    board.Do(opponent, [](const Call&) {}).NeverOffering(copy).Resolve();
  }
}

TEST(DualAvatar, TheDracotailSetsAFamilyCardOnlyAfterServingAsFusionMaterial) {
  for (bool fusion : {true, false}) {
    Board board;
    Card dracotail = board.Place(me, LOCATION_MZONE, kDracotail);
    Card set = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_DRACOTAIL}});
    // Shares the setcode but is neither Spell nor Trap, so it must not appear among the cards to
    // set.
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_DRACOTAIL}});
    Card made = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 6});
    Card other = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
    board.Place(me, LOCATION_HAND, {});
    if (!fusion) {
      Card ritual = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT});
      Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
      Ritual::AddProcGreater(spell);
      // Here the Dracotail goes to the Graveyard as Ritual material. A card to set is waiting in
      // the deck, so the kind of summon is what keeps the effect quiet.
      board.Activate(spell).Choose(ritual).Choose(dracotail).NeverOffering(dracotail).Resolve();
      EXPECT_TRUE(dracotail.IsLocation(LOCATION_GRAVE));
      continue;
    }
    Fusion::AddProcMixN(made, material::OfRace(RACE_SPELLCASTER), 2);
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Fusion::RegisterSummonEff(spell);
    board.Activate(spell)
        .Choose(made)
        .Choose({dracotail, other})
        .Trigger(dracotail)
        .Offering({set})
        .Choose(set)
        .Resolve();
    EXPECT_TRUE(set.IsLocation(LOCATION_SZONE) && set.IsFacedown() && set.IsControler(me));

    Card copy = board.Place(me, LOCATION_MZONE, kDracotail);
    Card partner = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER});
    Card again = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 6});
    Fusion::AddProcMixN(again, material::OfRace(RACE_SPELLCASTER), 2);
    // Gives the second copy something to set, so that its silence comes from the turn limit. The
    // later check that the Fusion Summon took place rules out a failed summon as the cause.
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DRACOTAIL}});
    Card second = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Fusion::RegisterSummonEff(second);
    board.Activate(second).Choose(again).Choose({copy, partner}).NeverOffering(copy).Resolve();
    EXPECT_TRUE(again.IsFusionSummoned());
  }
}

// The Avatar's search is declared for no player: here it is the opponent's.
TEST(DualAvatar, TheAvatarsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_HAND, kAvatar);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_DUAL_AVATAR}});
  // The summon and the search are both the opponent's, while the declared player is still the
  // constant PLAYER_0. Inspect looks at the declaration before Resolve carries it out.
  board.Summon(card)
      .Trigger(card)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
