/*
 * Plays the effects of one card family on simulated boards and checks where the cards end up, how
 * life points change and which effects are offered. A scenario places its cards first and then
 * scripts a play as a chain of calls: the action, the choices and answers in the order they come
 * up, and Resolve to finish it. What has been used stays used for the rest of a Board's turn, so a
 * scenario that needs a fresh start gets a Board of its own. Extra cards on a board are often
 * there to be passed over, or to rule out another cause for a refusal.
 */
#include "board.h"

namespace {

// A card placed by passcode brings its own effects, while one placed from a Plain has just the
// properties listed.
constexpr Passcode kWipe = 3064425, kPartner = 3117804, kSetter = 10333641, kTwin = 14624296,
                   kBreaker = 14756848, kLate = 15495787, kSynchro = 17775525, kScale = 19510093,
                   kGuard = 27756115, kCaller = 27978707;

// Belongs to the family by archetype alone; the other properties keep their defaults, so it suits
// tests where only membership counts.
const Plain kSamurai = {.setcodes = {SET_SUPERHEAVY_SAMURAI}};
const Plain kSpell = {.type = TYPE_SPELL};

// One Spell or Trap in its player's own Graveyard switches each of these off; one in the opponent's
// changes nothing.
TEST(SuperheavySamurai, ASpellOrTrapInYourGraveyardSwitchesTheFamilyOff) {
  for (Player whose : {me, opponent}) {
    for (Passcode code : {kSetter, kBreaker, kScale}) {
      Board board;
      Card c = board.Place(me, LOCATION_HAND, code);
      // The scale's effect 1 sends a kPartner from the hand or Deck. Without this copy the scale
      // would be refused for want of a card, whichever Graveyard held the Trap.
      board.Place(me, LOCATION_DECK, kPartner);
      board.Place(whose, LOCATION_GRAVE, {.type = TYPE_TRAP});
      // The scale is asked about an activated effect in the hand, the other two about the summon
      // by their own procedure.
      bool offered = code == kScale ? board.CanActivate(c, 1) : board.CanSpecialSummon(c);
      EXPECT_EQ(offered, whose == opponent) << code;
    }
    Board board;
    Card late = board.Place(me, LOCATION_HAND, kLate);
    Card setter = board.Place(me, LOCATION_MZONE, kSetter);
    // Gives the setter a Spell to Set in both passes, so that a refusal can come only from my own
    // Graveyard.
    board.Place(opponent, LOCATION_GRAVE, kSpell);
    board.Place(whose, LOCATION_GRAVE, kSpell);
    EXPECT_EQ(board.CanSummon(late), whose == opponent);
    EXPECT_EQ(board.CanActivate(setter), whose == opponent);
  }
}

// The summon by its own procedure is one per turn, whichever copy.
TEST(SuperheavySamurai, TheSetterSummonsItselfOncePerTurnAndSetsABanishedSpell) {
  Board board;
  Card setter = board.Place(me, LOCATION_HAND, kSetter);
  Card second = board.Place(me, LOCATION_HAND, kSetter);
  board.SpecialSummon(setter).Resolve();
  EXPECT_TRUE(setter.IsLocation(LOCATION_MZONE));
  // My Graveyard is empty and Monster Zones are free, so it is the first copy's summon that rules
  // this one out.
  EXPECT_FALSE(board.CanSpecialSummon(second));

  Card spell = board.Place(opponent, LOCATION_GRAVE, kSpell);
  // A monster in the same Graveyard is no card to Set; the play must pick the Spell beside it.
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_MONSTER});
  board.Activate(setter).Resolve();
  EXPECT_TRUE(setter.IsLocation(LOCATION_GRAVE));
  // ASSERT ends the test here on failure, because the destruction below means something only if
  // the Spell was really Set on my side.
  ASSERT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsControler(me) && spell.IsFacedown());
  board.Destroy(opponent, spell).Resolve();
  // A Spell Set this way is banished when it leaves the field, where a destroyed card would
  // otherwise go to its owner's Graveyard.
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  // A second copy finds a Spell left to Set, but the name is used up.
  board.Place(opponent, LOCATION_GRAVE, kSpell);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kSetter)));
}

// By its own procedure it bars the later summons of other monsters; summoned otherwise, it bars
// nothing.
TEST(SuperheavySamurai, TheBreakerLocksSummonsOnlyAfterItsOwnProcedure) {
  for (bool own : {true, false}) {
    Board board;
    Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
    if (own) {
      board.SpecialSummon(breaker).Resolve();
    } else {
      // Arrives through an outside effect, so the condition tied to its own procedure is not met.
      board.SummonByEffect(breaker).Resolve();
    }
    // Both cards reach the hand after the breaker is out, so the bar has to cover cards that were
    // not there when it was summoned.
    Card other = board.Place(me, LOCATION_HAND);
    Card samurai = board.Place(me, LOCATION_HAND, kSamurai);
    // Ignoring the cards' own summoning conditions leaves the bar on the player as the thing that
    // decides.
    EXPECT_EQ(other.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}), !own);
    EXPECT_TRUE(samurai.IsCanBeSpecialSummoned(Effect(), me, {.ignore_conditions = true}));
  }
}

// With only a Spell or Trap to destroy, that is the option; the destroyed Spell may be Set.
TEST(SuperheavySamurai, TheBreakerDestroysAndMaySetTheCard) {
  Board board;
  Card breaker = board.Place(me, LOCATION_MZONE, kBreaker);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // Yes accepts the offer to Set the destroyed card.
  board.Activate(breaker).Yes().Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_GRAVE));
  // The Trap was in a Spell & Trap Zone before the play as well; the change of controller is what
  // proves that it was destroyed and then Set on my side.
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsControler(me));

  Board pendulum;
  Card second = pendulum.Place(me, LOCATION_MZONE, kBreaker);
  // A Pendulum Monster in a Pendulum Zone opens a choice of options, so the play below names the
  // one it takes by its description.
  Card scale =
      pendulum.Place(opponent, LOCATION_PZONE, {.type = TYPE_MONSTER | TYPE_PENDULUM, .scale = 4});
  EXPECT_TRUE(pendulum.CanActivate(second));
  pendulum.Activate(second).Option(aux::Stringid(kBreaker, 2)).Yes().Resolve();
  // As with the Trap, the zone is the same kind as before and the controller carries the proof.
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE) && scale.IsControler(me));
}

TEST(SuperheavySamurai, TheLateComerAnswersBattleDamageAndSurvivesTheTurn) {
  Board board({.turn_player = opponent});
  Card late = board.Place(me, LOCATION_HAND, kLate);
  board.Place(opponent, LOCATION_GRAVE, kSpell);  // the opponent's Graveyard does not count
  // My field is empty, so this monster attacks directly and deals the battle damage that the late
  // card answers.
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  // The opponent is the turn player and attacks; By(me) passes the following trigger to me.
  board.Attack(attacker).By(me).Trigger(late).Resolve();
  ASSERT_TRUE(late.IsLocation(LOCATION_MZONE));
  // The same destruction is tried on both sides of the end of the turn: it fails in the turn of
  // the summon and succeeds in the next one.
  board.Destroy(opponent, late).Resolve();
  EXPECT_TRUE(late.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.Destroy(opponent, late).Resolve();
  EXPECT_TRUE(late.IsLocation(LOCATION_GRAVE));

  // Same attack, but with a Spell in my own Graveyard, so the trigger must not be offered at any
  // point of the play.
  Board cluttered({.turn_player = opponent});
  Card other = cluttered.Place(me, LOCATION_HAND, kLate);
  cluttered.Place(me, LOCATION_GRAVE, kSpell);
  cluttered.Attack(cluttered.Place(opponent, LOCATION_MZONE)).NeverOffering(other).Resolve();
}

// It discards 1 or 2, never more than the opponent has cards, and targets as many.
TEST(SuperheavySamurai, TheSynchroDiscardsAndDestroysAsMany) {
  Board board;
  // Defense Position matters for the last check on this board, that it can attack without changing
  // position.
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, {.position = POS_FACEUP_DEFENSE});
  Group hand = board.Fill(me, LOCATION_HAND, 3);
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // A third card stays on the opponent's field after two are destroyed. With one card left in hand
  // as well, the refusal below comes from the effect being used, not from lack of a cost or a
  // target.
  board.Place(opponent, LOCATION_MZONE);
  // The discard is chosen before the targets, because its size fixes how many are targeted: two
  // cards here, so two targets.
  board.Activate(synchro, 0).Choose({hand[0], hand[1]}).Choose({first, second}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  // Three cards less the two discarded leave one.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_FALSE(board.CanActivate(synchro, 0));
  EXPECT_TRUE(board.CanAttack(synchro));

  Board lone;
  Card other = lone.Place(me, LOCATION_MZONE, kSynchro);
  // Two cards could be discarded, but the opponent has one card on the field, so the limit is 1
  // and 2 - 1 = 1 card stays in hand.
  lone.Fill(me, LOCATION_HAND, 2);
  Card only = lone.Place(opponent, LOCATION_MZONE);
  lone.Activate(other, 0).ChooseAny().Resolve();
  EXPECT_TRUE(only.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(SuperheavySamurai, TheSynchroBanishesSpellsAndTrapsFromBothGraveyards) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  // My own Spell counts too: three cards are banished for 600 damage, 200 each, which takes the
  // opponent from 8000 to 7400. Counting just the opponent's two would leave 7600.
  board.Place(me, LOCATION_GRAVE, kSpell);
  board.Place(opponent, LOCATION_GRAVE, kSpell);
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Card monster = board.Place(opponent, LOCATION_GRAVE);
  board.Activate(synchro, 1).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7400);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The monster shows that the banishing picks by card type and does not clear the Graveyard.
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  // A new Spell to banish, so that the refusal comes from the effect having been used this turn.
  board.Place(opponent, LOCATION_GRAVE, kSpell);
  EXPECT_FALSE(board.CanActivate(synchro, 1));
}

// Its material is 1 Superheavy Samurai Tuner and 2 other Superheavy Samurai monsters.
TEST(SuperheavySamurai, TheSynchroTakesOnlySamuraiMaterial) {
  for (bool samurai : {true, false}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    // The Levels add up to 2 + 4 + 4 = 10 in both passes, so the archetype of the third monster
    // alone decides.
    board.Place(
        me, LOCATION_MZONE,
        {.type = TYPE_MONSTER | TYPE_TUNER, .setcodes = {SET_SUPERHEAVY_SAMURAI}, .level = 2});
    board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SUPERHEAVY_SAMURAI}, .level = 4});
    board.Place(me, LOCATION_MZONE,
                {.setcodes = {samurai ? SET_SUPERHEAVY_SAMURAI : SET_GOUKI}, .level = 4});
    EXPECT_EQ(board.CanSpecialSummon(synchro), samurai);
  }
}

TEST(SuperheavySamurai, TheScaleSearchesSummonsItselfAndReturnsAfterASynchro) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card soul = board.Place(me, LOCATION_DECK, kGuard);
  // Another card of the family in the Deck that the search must leave out: Offering names the
  // guard alone.
  board.Place(me, LOCATION_DECK, kSetter);
  // The guard is already in the Deck; what is still lacking is a Samurai monster on my field.
  EXPECT_FALSE(board.CanActivate(scale, 0));
  board.Place(me, LOCATION_MZONE, kSamurai);
  board.Activate(scale, 0).Offering({soul}).Resolve();
  EXPECT_TRUE(soul.IsLocation(LOCATION_HAND) && board.WasShown(soul, opponent));
  board.Place(me, LOCATION_DECK, kGuard);
  EXPECT_FALSE(board.CanActivate(scale, 0)) << "once per turn by name";

  Board hand;
  hand.Fill(opponent, LOCATION_MZONE, 5);  // the room asked for is its player's
  Card card = hand.Place(me, LOCATION_HAND, kScale);
  Card partner = hand.Place(me, LOCATION_DECK, kPartner);
  Card second = hand.Place(me, LOCATION_HAND, kScale);
  // Copies in the hand and in the Deck are both offered. Taking the one in the Deck leaves the
  // other in hand, so the second scale still has something to send when it is refused below.
  hand.Activate(card, 1)
      .Offering({partner, hand.Place(me, LOCATION_HAND, kPartner)})
      .Choose({partner})
      .Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE) && card.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(hand.CanActivate(second, 1));

  // A Level 7 monster and the scale, counted as Level 3, make the Level 10 Synchro Monster.
  Card other = hand.Place(me, LOCATION_MZONE, {.level = 7});
  Card synchro = hand.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 10});
  // A Plain monster has no script to give it a summoning procedure, so the test adds one; without
  // it there is no Synchro Summon to perform.
  Synchro::AddProcedure(synchro);
  hand.SpecialSummon(synchro).Choose({card, other}).Trigger(card, 2).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_PZONE) && card.IsControler(me));

  // Once per turn by name, though a Pendulum Zone is still free.
  Card third = hand.Place(me, LOCATION_MZONE, kScale);
  Card seven = hand.Place(me, LOCATION_MZONE, {.level = 7});
  Card again = hand.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 10});
  Synchro::AddProcedure(again);
  hand.SpecialSummon(again).Choose({third, seven}).NeverOffering(third).Resolve();
  EXPECT_TRUE(third.IsLocation(LOCATION_EXTRA));

  // It stays where it went if it leaves the Extra Deck before the placement.
  Board moved;
  Card leaving = moved.Place(me, LOCATION_MZONE, kScale);
  Card level7 = moved.Place(me, LOCATION_MZONE, {.level = 7});
  Card ten = moved.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 10});
  Synchro::AddProcedure(ten);
  // Used as material, the scale goes to the Extra Deck and its effect 2 triggers there. Meanwhile
  // then moves it to the hand while that link waits to resolve.
  moved.SpecialSummon(ten)
      .Choose({leaving, level7})
      .Trigger(leaving, 2)
      .Meanwhile([&] { Duel::SendtoHand(leaving, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(leaving.IsLocation(LOCATION_HAND));
}

// The equip goes only to another face-up Samurai; it goes to the Graveyard when the target left.
TEST(SuperheavySamurai, TheEquipsGiveTheirBonuses) {
  Board board;
  Card monster =
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SUPERHEAVY_SAMURAI}, .defense = 1000});
  Card wipe = board.Place(me, LOCATION_HAND, kWipe);
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  // Face-up but outside the family, so it is no legal target for either equip.
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEUP_ATTACK});
  board.Activate(wipe, 0).Choose({monster}).Resolve();
  EXPECT_EQ(wipe.GetEquipTarget(), monster);
  // The base of 1000 and the equip's 1000 give 2000.
  EXPECT_EQ(monster.GetDefense(), 2000);
  board.Activate(guard, 0).Choose({monster}).Resolve();
  EXPECT_EQ(guard.GetEquipTarget(), monster);
  // With both equips on it, the monster survives the first destruction and falls to the second, so
  // the protection is good for one time.
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));

  Board gone;
  Card target = gone.Place(me, LOCATION_MZONE, kSamurai);
  Card twin = gone.Place(me, LOCATION_HAND, kTwin);
  // The sole target leaves while the link waits, so the twin has nothing to be equipped to when it
  // resolves.
  gone.Activate(twin).Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE));
  // My field has no monster left, since the target is in the hand, so a new copy finds nothing to
  // target.
  EXPECT_FALSE(gone.CanActivate(gone.Place(me, LOCATION_HAND, kTwin)));
}

// The twin gives a second attack, may be equipped only to the monster it went to, and while
// equipped may summon itself back once per turn.
TEST(SuperheavySamurai, TheTwinGivesASecondAttackAndComesBack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kSamurai);
  Card twin = board.Place(me, LOCATION_HAND, kTwin);
  Card other = board.Place(me, LOCATION_MZONE, kSamurai);
  board.Activate(twin).Choose({monster}).Resolve();
  ASSERT_EQ(twin.GetEquipTarget(), monster);
  EXPECT_FALSE(twin.CheckEquipTarget(other)) << "it stays only with the monster it went to";
  Duel::SendtoGrave(other, REASON_RULE);
  board.Attack(monster).Resolve();
  // It has already attacked once this turn, so being able to attack now shows the extra attack.
  EXPECT_TRUE(board.CanAttack(monster));
  board.ToMainPhase2().Resolve();
  board.Activate(twin).Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_MZONE) && twin.IsFaceup());
  // A second candidate for the next equip, hence ChooseAny below.
  board.Place(me, LOCATION_MZONE, kSamurai);
  board.Activate(twin).ChooseAny().Resolve();
  EXPECT_TRUE(twin.IsLocation(LOCATION_SZONE));
  // Equipping worked twice this turn, but the summon back is spent, so the twin must stay
  // equipped.
  EXPECT_FALSE(board.CanActivate(twin));
}

// Monsters destroyed by battle from Defense Position come back in Attack Position.
TEST(SuperheavySamurai, TheGuardRevivesADefenderDestroyedByBattle) {
  for (Position position : {POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK}) {
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_HAND, kGuard);
    // With 0 ATK and 0 DEF it loses to 2000 ATK in either position, so only the position differs
    // between the passes.
    Card defender =
        board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 0}, {.position = position});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    if (position == POS_FACEUP_DEFENSE) {
      board.Attack(attacker, defender).By(me).Trigger(guard).Resolve();
      EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
      // It began in Defense Position; Attack Position shows that it was destroyed and came back,
      // which the zone alone would not.
      EXPECT_TRUE(defender.IsLocation(LOCATION_MZONE) && defender.IsPosition(POS_FACEUP_ATTACK) &&
                  defender.IsControler(me));
    } else {
      board.Attack(attacker, defender).NeverOffering(guard).Resolve();
    }
  }
}

TEST(SuperheavySamurai, TheCallerTributesItselfForASamuraiFromTheHand) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card second = board.Place(me, LOCATION_MZONE, kCaller);
  // With the two callers this makes five monsters and fills the Main Monster Zones, so the summon
  // depends on the zone that the tributed caller frees.
  board.Fill(me, LOCATION_MZONE, 3);
  Card samurai = board.Place(me, LOCATION_HAND, kSamurai);
  board.Place(me, LOCATION_HAND);
  board.Activate(caller, 0).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE) && samurai.IsLocation(LOCATION_MZONE));
  // Another Samurai to summon, and the second caller would free its own zone, so only the name
  // limit is left to refuse it.
  board.Place(me, LOCATION_HAND, kSamurai);
  EXPECT_FALSE(board.CanActivate(second, 0)) << "once per turn by name";
}

// The caller negates any targeting of a face-up Samurai of its player; the wipe only the
// opponent's activations in the Battle Phase, and then destroys every monster and burns both.
TEST(SuperheavySamurai, TheGraveyardNegations) {
  for (bool samurai : {true, false}) {
    Board board({.turn_player = opponent});
    Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
    Card mine = board.Place(me, LOCATION_MZONE, samurai ? kSamurai : Plain{});
    // Theirs is seen from the opponent, who owns the Trap, so it targets my monsters.
    Card quick =
        board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
    if (samurai) {
      board.Activate(quick).Choose({mine}).By(me).Respond(caller).Resolve();
      EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && quick.IsLocation(LOCATION_GRAVE));
      // The caller banishes itself from the Graveyard to negate.
      EXPECT_TRUE(caller.IsLocation(LOCATION_REMOVED));
    } else {
      board.Activate(quick).Choose({mine}).NeverOffering(caller).Resolve();
    }
  }
  Board board({.turn_player = opponent});
  Card wipe = board.Place(me, LOCATION_GRAVE, kWipe);
  Card defender = board.Place(me, LOCATION_MZONE, kSamurai, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  // Outside the Battle Phase the wipe is not offered, so this Trap resolves and the opponent goes
  // from 8000 to 8100.
  board.Activate(quick).NeverOffering(wipe).Resolve();
  board.ToBattlePhase().Resolve();
  Card other = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(other)
      .By(me)
      .Respond(wipe)
      .Inspect([&] {
        // The Trap is chain link 1 and the wipe's answer is link 2, so the wipe's declarations are
        // read from link 2 before it resolves.
        std::optional<OperationInfo> wiped = Duel::GetOperationInfo(2, CATEGORY_DESTROY);
        ASSERT_TRUE(wiped.has_value());
        EXPECT_TRUE(wiped->cards.Equal(Group::FromCards({defender, attacker})));
        std::optional<OperationInfo> damage = Duel::GetOperationInfo(2, CATEGORY_DAMAGE);
        ASSERT_TRUE(damage.has_value());
        // One declaration of 1000 covers both players.
        EXPECT_EQ(damage->player, PLAYER_ALL);
        EXPECT_EQ(damage->param, 1000);
      })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE) && attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7000);
  // 8000 + 100 from the first Trap - 1000 burned = 7100. Had the second Trap not been negated, it
  // would be 7200.
  EXPECT_EQ(Duel::GetLP(opponent), 7100);

  // Not my own activation, nor with my Samurai in Attack Position.
  for (auto [caster, position] :
       {std::pair(me, POS_FACEUP_DEFENSE), {opponent, POS_FACEUP_ATTACK}}) {
    // In this loop the name is a Board and hides the Card called other above. Each pass breaks one
    // requirement and meets the other.
    Board other({.turn_player = opponent});
    Card unused = other.Place(me, LOCATION_GRAVE, kWipe);
    other.Place(me, LOCATION_MZONE, kSamurai, {.position = position});
    other.Place(opponent, LOCATION_MZONE);
    other.ToBattlePhase().Resolve();
    Card activated = other.PlaceQuick(caster, TYPE_TRAP, action::Recover(100));
    other.Activate(activated).NeverOffering(unused).Resolve();
  }
}

// What the scale and the caller search, send or summon is chosen at resolution and declared for no
// player: here they are the opponent's.
TEST(SuperheavySamurai, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    // The opponent acts here so that a declaration naming the acting player would differ from the
    // expected PLAYER_0.
    Board board({.turn_player = opponent});
    Card scale = board.Place(opponent, LOCATION_PZONE, kScale);
    board.Place(opponent, LOCATION_DECK, kGuard);
    board.Place(opponent, LOCATION_MZONE, kSamurai);
    board.Activate(scale, 0)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card scale = board.Place(opponent, LOCATION_HAND, kScale);
    Card partner = board.Place(opponent, LOCATION_DECK, kPartner);
    board.Activate(scale, 1)
        .Inspect([] {
          // Both places are declared although the only copy is in the Deck, because the card is
          // not picked until resolution.
          ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
        })
        .Choose({partner})
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
  board.Place(opponent, LOCATION_HAND, kSamurai);
  board.Activate(caller, 0)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
}

}  // namespace
