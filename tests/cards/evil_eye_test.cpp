/*
 * Plays short duels to check a family of cards whose stronger effects need Selene on the field, a
 * name one Equip Spell carries while it is there. Tests equip that Spell to a monster, use an
 * effect once, then end the turn to reach the Standby Phase in which the price of that use falls
 * due. Turn order therefore matters: the duty is taken in one turn and paid in a later one, and
 * several tests place a skip, a lock or a departure between the two.
 */
#include "board.h"

namespace {

constexpr Passcode kCall = 17616743;     // summons an Evil Eye, from the Deck beside Selene
constexpr Passcode kTyrant = 17739335;   // destroys; owes a negation; attacks twice
constexpr Passcode kSeer = 18551923;     // recovers; banishes; owes a banishment
constexpr Passcode kMirror = 28957126;   // the Equip Spell that is Selene on the field
constexpr Passcode kWatcher = 29357687;  // negates; owes a destruction

// A minimal member of the archetype: the setcode is what the tested cards look for, and the rest
// of its values stay at their defaults.
const Plain kEvilEye = {.type = TYPE_EFFECT, .setcodes = {SET_EVIL_EYE}, .race = RACE_FIEND};

// Puts the Mirror on the field face-up and already equipped, without activating it, so no
// activation is scripted or spent. It works for my side alone.
Card EquipMirror(Board& board, Card monster) {
  Card mirror = board.Place(me, LOCATION_SZONE, kMirror, {.position = POS_FACEUP});
  return board.Equip(mirror, monster);
}

TEST(EvilEye, TheCallTakesFromTheDeckOnlyWhileSeleneStandsFaceUp) {
  for (bool selene : {true, false}) {
    Board board;
    Card call = board.Place(me, LOCATION_SZONE, kCall);
    if (selene) EquipMirror(board, board.Place(me, LOCATION_MZONE, kEvilEye));
    Card in_deck = board.Place(me, LOCATION_DECK, kEvilEye);
    // An Effect Monster outside the archetype, there to be left out of the offer.
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
    Card in_grave = board.Place(me, LOCATION_GRAVE, kEvilEye);
    // The same two candidates exist in both rounds; without Selene the one in the Deck drops out
    // of the offer.
    Play play = selene ? board.Activate(call).Offering({in_deck, in_grave})
                       : board.Activate(call).Offering({in_grave});
    play.Choose(selene ? in_deck : in_grave).Resolve();
    EXPECT_TRUE((selene ? in_deck : in_grave).IsLocation(LOCATION_MZONE));
    // A fresh copy is refused as well, so the limit belongs to the name and not to the single
    // card.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kCall)));
  }
}

TEST(EvilEye, TheWatcherNegatesOnlyWithSeleneAndDestroysALinkedMonsterNextStandby) {
  Board board;
  Card neighbour = board.Place(me, LOCATION_MZONE, {});
  Card watcher = board.Place(me, LOCATION_MZONE, kWatcher);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(watcher));
  EquipMirror(board, watcher);
  // A second possible target is in place before the effect is used, so the refusal to activate
  // again comes from the limit and not from a lack of targets.
  Card other = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(watcher).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsDisabled());
  EXPECT_FALSE(board.CanActivate(watcher) || other.IsDisabled());
  // The destruction is not part of the use itself: nothing has reached my Graveyard yet in this
  // turn.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 0);
  board.EndTurn().Resolve();  // the opponent's Standby Phase of turn 4
  EXPECT_FALSE(theirs.IsDisabled());
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_GRAVE));
}

TEST(EvilEye, ADutyTakenInAStandbyPhaseWaitsForTheNextTurn) {
  Board board({.turn_player = opponent});
  Card watcher = board.Place(me, LOCATION_MZONE, kWatcher);
  Card neighbour = board.Place(me, LOCATION_MZONE, {});
  EquipMirror(board, watcher);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Ending the opponent's turn leads into my Standby Phase, where the effect is used as a
  // response. Its duty could fall due in that same phase, which is the case this test rules out.
  board.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, watcher)
      .Choose(theirs)
      .Resolve();
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_MZONE));  // not in the Standby Phase of its use
  board.EndTurn().Resolve();
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_GRAVE));
}

// A Standby Phase that is skipped never starts: the duty falls to the next one that does.
TEST(EvilEye, ADutyWaitsOutASkippedStandbyPhase) {
  Board board;
  Card watcher = board.Place(me, LOCATION_MZONE, kWatcher);
  Card neighbour = board.Place(me, LOCATION_MZONE, {});
  EquipMirror(board, watcher);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(watcher).Choose(theirs).Resolve();
  // The opponent's turn still comes, but without a Standby Phase, so the neighbour outlives it and
  // falls in mine.
  Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(opponent));
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_GRAVE));
}

// The first Standby Phase played after the duty was taken uses it up, even where the trigger could
// not be activated there: it does not come in a later one.
TEST(EvilEye, ADutyIsUsedUpByTheNextStandbyPhasePlayedWhereItCannotAct) {
  Board board;
  Card watcher = board.Place(me, LOCATION_MZONE, kWatcher);
  Card neighbour = board.Place(me, LOCATION_MZONE, {});
  EquipMirror(board, watcher);
  board.Activate(watcher)
      .Choose(board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}))
      .Resolve();
  // The lock keeps me from activating anything while the opponent's Standby Phase goes by. It is
  // lifted before my own, so the neighbour's survival there is no longer the lock's doing.
  Effect lock = board.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
  board.EndTurn().Resolve();  // the opponent's Standby Phase of turn 4, played
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_MZONE));
  lock.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_MZONE));
  // The pending duty is kept as a flag on the card under its own passcode, and that flag has to be
  // gone along with the chance to act.
  EXPECT_FALSE(watcher.HasFlagEffect(kWatcher));
}

// Gone before its duty resolves, or gone and back in the same zone, it destroys nothing.
TEST(EvilEye, TheWatchersDutyLapsesWhenItIsGoneBeforeItResolves) {
  for (bool back : {false, true}) {
    Board board;
    Card watcher = board.Place(me, LOCATION_MZONE, kWatcher, {.sequence = 1});
    Card neighbour = board.Place(me, LOCATION_MZONE, {});
    EquipMirror(board, watcher);
    board.Activate(watcher)
        .Choose(board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}))
        .Resolve();
    // The arrow must point at the neighbour beforehand, or its survival would prove nothing.
    ASSERT_TRUE(watcher.GetLinkedGroup().IsContains(neighbour));
    board.EndTurn()
        .Meanwhile([&] {
          // The Watcher leaves after its duty has been activated and before it resolves. The
          // temporary reason allows ReturnToField to bring it back.
          Duel::Remove(watcher, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
          if (back) Duel::ReturnToField(watcher);
        })
        .Resolve();
    // In the second round the Watcher stands there again and points at the neighbour once more.
    // The neighbour is spared all the same, so having left the field is what ends the duty, not a
    // lost link.
    EXPECT_EQ(watcher.IsOnField() && watcher.GetLinkedGroup().IsContains(neighbour), back) << back;
    EXPECT_TRUE(neighbour.IsLocation(LOCATION_MZONE)) << back;
  }
}

TEST(EvilEye, TheSeerRecoversOnSummonAndBanishesThenOwesItsOwnGraveyardACard) {
  Board board;
  Card seer = board.Place(me, LOCATION_HAND, kSeer);
  board.Place(me, LOCATION_GRAVE, kSeer);  // not itself by name
  Card wanted = board.Place(me, LOCATION_GRAVE, kEvilEye);
  board.Summon(seer).Trigger(seer).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));

  Card theirs = board.Place(opponent, LOCATION_GRAVE, {});
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  // This monster stays behind in the opponent's Graveyard, so the Seer still has something to
  // banish when its second use is refused.
  board.Place(opponent, LOCATION_GRAVE, {});
  EquipMirror(board, seer);
  board.Activate(seer).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(seer));
  int grave = Duel::GetFieldGroupCount(me, LOCATION_GRAVE);
  // The duty takes a card from my own Graveyard. The recovered card went to the hand, so the
  // second Seer is the one left there, and the count goes from 1 to 0.
  board.EndTurn().Choose(Duel::GetFieldGroup(me, LOCATION_GRAVE).GetFirst()).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), grave - 1);
}

TEST(EvilEye, TheSeersRecoveryIsOptional) {
  Board board;
  Card seer = board.Place(me, LOCATION_HAND, kSeer);
  Card kept = board.Place(me, LOCATION_GRAVE, kEvilEye);
  // The trigger is offered and turned down, which a forced effect would not allow.
  board.Summon(seer).Decline(seer).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

TEST(EvilEye, TheTyrantDestroysWithSeleneAndNegatesAnEffectMonsterItPointsToNextStandby) {
  Board board;
  // One monster is placed before the Tyrant and one after it, giving the duty two Effect Monsters
  // to choose between.
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card tyrant = board.Place(me, LOCATION_MZONE, kTyrant);
  Card right = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EquipMirror(board, tyrant);
  Card target =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(tyrant).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(tyrant));
  // The duty falls due in the opponent's turn, so the choice has to be handed to me explicitly.
  board.EndTurn().By(me).Choose(mine).Resolve();
  EXPECT_TRUE(mine.IsDisabled() && !right.IsDisabled());  // my own monsters count too
  board.EndTurn().Resolve();
  EXPECT_TRUE(mine.IsDisabled());  // with no end of turn
}

TEST(EvilEye, TheTyrantsNegationReachesAnOpponentsMonsterItPointsTo) {
  Board board;
  // From this Extra Monster Zone the upward arrow reaches across to the opponent's zone 3, which
  // the assertion below confirms.
  Card tyrant = board.Place(me, LOCATION_EMZONE, kTyrant, {.sequence = 0});
  EquipMirror(board, tyrant);
  Card pointed = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.sequence = 3});
  ASSERT_TRUE(tyrant.GetLinkedGroup().IsContains(pointed));  // its top arrow
  Card spell =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  board.Activate(tyrant).Choose(spell).Resolve();
  // No choice is scripted, as the Tyrant points to one Effect Monster here.
  board.EndTurn().Resolve();
  EXPECT_TRUE(pointed.IsDisabled());
}

TEST(EvilEye, TheTyrantAttacksTwiceOnlyAfterAStrongMaterial) {
  // The two values sit on either side of the limit: a material with 2600 attack grants the second
  // attack and one with 2599 does not.
  for (int attack : {2600, 2599}) {
    Board board;
    Card tyrant = board.Place(me, LOCATION_EXTRA, kTyrant);
    Group materials = Group(
        {board.Place(me, LOCATION_MZONE,
                     {.type = TYPE_EFFECT, .setcodes = {SET_EVIL_EYE}, .attack = attack}),
         board.Place(me, LOCATION_MZONE, kEvilEye), board.Place(me, LOCATION_MZONE, kEvilEye)});
    board.SpecialSummon(tyrant).Choose(materials).Resolve();
    // The first attack is spent here, so being able to attack afterwards means a second one was
    // granted.
    board.Attack(tyrant).Resolve();
    EXPECT_EQ(board.CanAttack(tyrant), attack == 2600);
  }
}

TEST(EvilEye, TheMirrorGivesTheLifePointGapAndSearchesFromTheGraveyard) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kEvilEye);
  Card mirror = board.Place(me, LOCATION_HAND, kMirror);
  board.Activate(mirror).Resolve();
  EXPECT_TRUE(mirror.IsCode(CARD_EVIL_EYE_SELENE));
  // Both players start with equal Life Points, so the gap is 0 and the attack stays at 1000. With
  // 3000 against 4000 the gap is 1000 and the attack becomes 2000, without the Spell being
  // activated again.
  EXPECT_EQ(monster.GetAttack(), 1000);
  Duel::SetLP(me, 3000);
  Duel::SetLP(opponent, 4000);
  EXPECT_EQ(monster.GetAttack(), 2000);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kMirror)));  // oath by name

  Board grave;
  Card fallen = grave.Place(me, LOCATION_GRAVE, kMirror);
  // The name Selene applies on the field and not in the Graveyard.
  EXPECT_FALSE(fallen.IsCode(CARD_EVIL_EYE_SELENE));
  Card discarded = grave.Place(me, LOCATION_HAND, kEvilEye);
  // Another Mirror and a monster of the archetype lie in the Deck beside the wanted Spell. It is
  // fetched without a scripted choice, so neither of them is a candidate.
  grave.Place(me, LOCATION_DECK, kMirror);
  grave.Place(me, LOCATION_DECK, kEvilEye);
  Card wanted = grave.Place(me, LOCATION_DECK, kCall);
  grave.Activate(fallen).Resolve();
  EXPECT_TRUE(fallen.IsLocation(LOCATION_REMOVED) && discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // The hand and the Deck are stocked again, so the second Mirror has a card to discard and one to
  // find, and just the limit stands in its way.
  grave.Place(me, LOCATION_HAND, kEvilEye);
  grave.Place(me, LOCATION_DECK, kCall);
  EXPECT_FALSE(grave.CanActivate(grave.Place(me, LOCATION_GRAVE, kMirror)));  // once by name
}

TEST(EvilEye, TheWatcherCountsEvilEyeNamesInItsControllersGraveyard) {
  Board board;
  Card watcher = board.Place(me, LOCATION_MZONE, kWatcher);
  board.Place(me, LOCATION_GRAVE, kSeer);
  board.Place(me, LOCATION_GRAVE, kSeer);
  board.Place(me, LOCATION_GRAVE, kCall);
  board.Place(opponent, LOCATION_GRAVE, kMirror);
  // Each different name adds 100 to 1600. The two Seers count once and the call once, giving 1800;
  // the Mirror in the opponent's Graveyard adds nothing.
  EXPECT_EQ(watcher.GetAttack(), 1600 + 200);
}

// The Mirror's search from the Graveyard is declared for no player: here it is the opponent's.
TEST(EvilEye, TheMirrorsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card fallen = board.Place(opponent, LOCATION_GRAVE, kMirror);
  board.Place(opponent, LOCATION_HAND, kEvilEye);
  board.Place(opponent, LOCATION_DECK, kCall);
  board.Activate(fallen)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace

// What the call summons is declared for no player, whoever uses it: here its user is the opponent.
TEST(EvilEye, TheCallsSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card call = board.Place(opponent, LOCATION_SZONE, kCall);
  Card in_grave = board.Place(opponent, LOCATION_GRAVE, kEvilEye);
  board.Activate(call)
      .Inspect([] {
        // The hand and the Graveyard are declared as certain sources, while the Deck appears just
        // in the possible declaration, since taking from it depends on Selene.
        ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE);
        ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                                   LOCATION_HAND | LOCATION_GRAVE | LOCATION_DECK);
      })
      .Choose(in_grave)
      .Resolve();
}
