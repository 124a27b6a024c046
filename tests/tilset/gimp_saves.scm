; GIMP in batch mode saves the sheets full.png and spaced.png of the
; current folder four ways each: as they load (indexed) and converted to
; RGB, each plain and interlaced, as NAME-gimp-FORM.png. Used by tilset's
; tests and bench/tilset_round_trips.sh.
(define (save-all name)
  (let* ((image (car (gimp-file-load RUN-NONINTERACTIVE (string-append name ".png") name)))
         (layer (car (gimp-image-get-active-layer image))))
    ; file-png-save2: interlace, compression, then bKGD gAMA oFFs pHYs tIME comment transparent-colour
    (file-png-save2 RUN-NONINTERACTIVE image layer (string-append name "-gimp-indexed.png") "" 0 9 0 0 0 0 0 0 0)
    (file-png-save2 RUN-NONINTERACTIVE image layer (string-append name "-gimp-indexed-interlaced.png") "" 1 9 0 0 0 0 0 0 0)
    (gimp-image-convert-rgb image)
    (set! layer (car (gimp-image-get-active-layer image)))
    (file-png-save2 RUN-NONINTERACTIVE image layer (string-append name "-gimp-rgb.png") "" 0 9 0 0 0 0 0 0 0)
    (file-png-save2 RUN-NONINTERACTIVE image layer (string-append name "-gimp-rgb-interlaced.png") "" 1 9 0 0 0 0 0 0 0)))
(save-all "full")
(save-all "spaced")
(gimp-quit 0)
